#include <random>
#include <utility>

#include "app/options.h"
#include "app/start.h"
#include "platform/host/window_host.h"

namespace plinkora::app {
namespace {

void Play(Options options) {
  options.engine.seed = std::random_device()();
  WindowHost host(std::move(options.engine),
                  {.title = "Plinkora", .icon = "ui/app_icon", .fitDesktop = !options.sizeGiven},
                  Start);
  host.Run();
}

}  // namespace
}  // namespace plinkora::app

int main(int argc, char** argv) {
  return plinkora::app::RunProgram({.name = "plinkora",
                                    .description = "Shoot numbered cubes and merge them.",
                                    .run = plinkora::app::Play},
                                   argc, argv);
}
