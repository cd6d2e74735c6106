/*
 * Runs the game headless as a filter: it starts the app with a chosen seed and clock, then passes
 * each line of standard input to Execute and prints the answer before reading the next. The end of
 * the input ends the run.
 */
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/start.h"
#include "playtest/driver.h"

namespace plinkora::playtest {
namespace {

int64_t ParseUtcMillis(const std::string& text) {
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
  // Kept before timegm, which rewrites the struct: 2026-02-31 becomes 3 March, so 31 no longer
  // equals 3 and the time is refused.
  const int day = time.tm_mday;
  // A day that its month does not have is carried into the next.
  const int64_t seconds = timegm(&time);
  if (end == nullptr || *end != '\0' || time.tm_mday != day) {
    throw CLI::ValidationError("--now", "expected a time like 2026-12-31T23:59:00Z");
  }
  return seconds * 1000;
}

struct Script {
  void AddOptions(CLI::App& cli) {
    cli.add_option("--seed", seed, "Seeds the game's random numbers (default: 0)")->type_name("N");
    cli.add_option_function<std::string>(
           "--now", [this](const std::string& text) { startUtcMillis = ParseUtcMillis(text); },
           "The wall clock at the start, as in 2026-12-31T23:59:00Z (default: the present)")
        ->type_name("TIME");
  }

  void Run(EngineOptions options) const {
    options.seed = seed;
    HeadlessHost host(std::move(options), startUtcMillis);
    app::Start(host.engine());
    host.Step();
    for (std::string line; std::getline(std::cin, line);) {
      // The flush of endl lets a program at the other end of a pipe read each answer before it
      // sends the next command.
      std::cout << DumpJson(Execute(host, line)) << std::endl;
    }
  }

  uint64_t seed = 0;
  int64_t startUtcMillis = WallClock::System().utcMillis();
};

}  // namespace
}  // namespace plinkora::playtest

int main(int argc, char** argv) {
  using namespace plinkora;
  // Both callbacks below hold a reference to this, so it must outlive RunProgram.
  playtest::Script script;
  return app::RunProgram(
      {.name = "playtest",
       .description = "Runs the game without a window: a command a line in, a line of JSON out.",
       .addOptions = [&](CLI::App& cli) { script.AddOptions(cli); },
       .run = [&](app::Options options) { script.Run(std::move(options.engine)); }},
      argc, argv);
}
