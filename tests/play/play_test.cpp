/*
 * Starts the game on a headless engine and steers it with the driver's text commands. Waiting
 * means stepping frames until a condition holds, with an upper limit. Commands that fail, and
 * waits that run out, throw, which ends the test at that point.
 */
#include "play/play_test.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/start.h"
#include "playtest/driver.h"

namespace plinkora::test {

void PlayTest::StartGame(std::string_view settingsJson, int64_t utcMillis) {
  StartEngine(settingsJson, utcMillis);
  app::Start(host().engine());
  Step();
}

void PlayTest::Launch(std::string_view settingsJson, int64_t utcMillis) {
  StartGame(settingsJson, utcMillis);
  // Do throws if there is no such node, so a renamed loading screen fails at once and does not use
  // up the whole wait.
  StepUntil([this] { return Do("node LoadingPop")["active"] == false; });
}

void PlayTest::WatchVideo(const std::string& buttonPath) {
  Do("tap " + buttonPath);
  // The question is itself the tap: it fails until the ad can be closed, and the first success
  // closes it and ends the loop.
  StepUntil([this] { return Try("tap Ad/Close")["ok"] == true; });
  StepUntil([this] { return Do("state")["ad"] == false; });
  Step();
}

void PlayTest::StepUntil(const std::function<bool()>& done) {
  constexpr int kMaxFrames = 30 * HeadlessHost::kFramesPerSecond;
  // The condition is tested before each step, so one that already holds costs no frame.
  for (int frame = 0; !done(); ++frame) {
    if (frame == kMaxFrames) throw std::runtime_error("what the test waits for never happened");
    Step();
  }
}

Json PlayTest::Try(std::string_view command) { return playtest::Execute(host(), command); }

Json PlayTest::Do(std::string_view command) {
  Json answer = Try(command);
  if (answer["ok"] != true) {
    throw std::runtime_error(fmt::format("{}: {}", command, DumpJson(answer["error"])));
  }
  return answer;
}

}  // namespace plinkora::test
