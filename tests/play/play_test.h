#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "support/engine_test.h"

namespace plinkora::test {

// Plays the whole game in-process, in the language of docs/playtest.md. Each test starts the game
// itself, so that it can first choose settings, a date or stored values.
class PlayTest : public EngineTest {
 protected:
  // A running game is quit first; the data folder stays, so this is also how a test restarts it.
  void StartGame(std::string_view settingsJson = "{}", int64_t utcMillis = kStartUtcMillis);
  // The same, and then waits until the loading screen has gone.
  void Launch(std::string_view settingsJson = "{}", int64_t utcMillis = kStartUtcMillis);
  // Taps the button that starts a video, and closes the ad as soon as it can be closed.
  void WatchVideo(const std::string& buttonPath);
  // Ends the test when half a minute is not enough.
  void StepUntil(const std::function<bool()>& done);

  // The answer to a command that may fail.
  Json Try(std::string_view command);
  // The answer to a command that must not; a failure ends the test.
  Json Do(std::string_view command);

  std::vector<std::string> Popups() { return Do("state")["popups"]; }
  std::vector<std::string> Texts(const std::string& path) { return Do("texts " + path)["texts"]; }
};

}  // namespace plinkora::test
