/*
 * Plays one move against a local backend and keeps the resulting data folder, so that later runs
 * can start from copies of it. Coins, cents and the saved game become one string, which lets a
 * test compare them all at once.
 */
#include "soak/played_player.h"

#include <fmt/format.h>

#include "bot/bot.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "local-backend/server.h"
#include "platform/io/stored_settings.h"
#include "soak/soak.h"

namespace plinkora::soak {

std::string PlayedPlayerTest::Balances() {
  const game::GameData& player = game::GameData::Instance();
  return fmt::format("{} coins, {} cents, saved game {}", player.Coin.Value, player.Dollar.Value,
                     StoredSettings::Instance().GetString(game::keys::kSavedGame));
}

std::string PlayedPlayerTest::KeepAPlayedPlayer(const std::filesystem::path& keep) {
  const local_backend::Server backend({.dataDir = backendDir()});
  Launch(PlayerSettings("campaign", "fill", backend.Url()));
  bot::Bot(host(), {.seed = 3, .thinkSeconds = 0.0}).PlayMove();
  // Read from the live game, so before StopEngine; the copy waits until the engine has stopped.
  std::string balances = Balances();
  StopEngine();
  std::filesystem::copy(dataDir(), keep, std::filesystem::copy_options::recursive);
  return balances;
}

}  // namespace plinkora::soak
