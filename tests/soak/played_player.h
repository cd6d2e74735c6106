#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "play/play_test.h"

namespace plinkora::soak {

// For the runs that damage what comes from outside a player who has played: the game must lose
// nothing that was sound.
class PlayedPlayerTest : public test::PlayTest {
 protected:
  // The configuration that the backend client keeps between starts.
  static constexpr std::string_view kCache = "TavoroCoreConfigKey.dat";

  // What a player would miss if it were lost.
  static std::string Balances();

  // Where the local backend of KeepAPlayedPlayer keeps its players.
  std::filesystem::path backendDir() const { return scratchDir() / "backend"; }

  // Plays one move as a campaign player against a local backend on backendDir(), stops, and copies
  // the data folder to `keep`. Returns the balances that the move left.
  std::string KeepAPlayedPlayer(const std::filesystem::path& keep);
};

}  // namespace plinkora::soak
