#include "app/options.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/core/strings.h"

namespace plinkora::app {
namespace {

constexpr int kMaxWindowSide = 4096;

std::filesystem::path DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "plinkora";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; give --data-dir");
  }
  return std::filesystem::path(home) / ".local/share/plinkora";
}

void ReadSize(const std::string& text, Options& options) {
  const std::vector<std::string> sides = Split(text, "x");
  const int width = ParseNumber<int>(sides.front()).value_or(0);
  const int height = ParseNumber<int>(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 ||
      std::max(width, height) > kMaxWindowSide) {
    throw CLI::ValidationError(
        "--size", fmt::format("expected WIDTHxHEIGHT, each from 1 to {}", kMaxWindowSide));
  }
  options.engine.width = width;
  options.engine.height = height;
  options.sizeGiven = true;
}

void AddCommonOptions(CLI::App& cli, Options& options) {
  cli.add_option("--data-dir", options.engine.dataDir,
                 "Where the player's files go (default: $XDG_DATA_HOME/plinkora)")
      ->type_name("DIR");
  cli.add_option("--settings", options.engine.settingsFiles,
                 "A JSON file to lay over the built-in settings; may be repeated")
      ->type_name("FILE")
      ->allow_extra_args(false);
  cli.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { ReadSize(text, options); },
         "The window's size, as in 720x1280")
      ->type_name("WxH");
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
  CLI::App cli(program.description, program.name);
  Options options;
  AddCommonOptions(cli, options);
  if (program.addOptions) program.addOptions(cli);
  try {
    cli.parse(argc, argv);
    if (options.engine.dataDir.empty()) options.engine.dataDir = DefaultDataDir();
    program.run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return cli.exit(request);
  } catch (const std::exception& error) {
    std::cerr << program.name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace plinkora::app
