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

Json PlayTest::Try(std::string_view command) { return playtest::Execute(host(), command); }

Json PlayTest::Do(std::string_view command) {
  Json answer = Try(command);
  if (answer["ok"] != true) {
    throw std::runtime_error(fmt::format("{}: {}", command, DumpJson(answer["error"])));
  }
  return answer;
}

}  // namespace plinkora::test
