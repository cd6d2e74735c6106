#pragma once

#include <functional>
#include <string>

#include "platform/host/engine.h"

namespace CLI {
class App;
}

namespace plinkora::app {

// What the game and the playtest driver both take from their command line.
struct Options {
  EngineOptions engine;
  // The engine's size came from --size.
  bool sizeGiven = false;
};

// A program that runs the game.
struct Program {
  std::string name;
  std::string description;
  // Declares the options that only this program has.
  std::function<void(CLI::App&)> addOptions;
  std::function<void(Options)> run;
};

// Reads the command line, runs the program and returns its exit status. A bad option, or whatever
// the program throws, becomes one line on standard error.
int RunProgram(const Program& program, int argc, const char* const* argv);

}  // namespace plinkora::app
