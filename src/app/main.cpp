#include <random>
#include <utility>

#include <malloc.h>

#include "app/options.h"
#include "app/start.h"
#include "platform/host/window_host.h"

namespace plinkora::app {
namespace {

// Pictures are made in blocks of hundreds of kilobytes, many on threads of their own, and freed
// once the painter has them. Left to itself, glibc raises the size from which a block gets a
// mapping of its own to that of the largest freed, so later pictures come from the threads' heaps
// and stay there as free space. At a fixed size, every picture is given back as it is freed.
constexpr int kOwnMappingBytes = 128 * 1024;

void Play(Options options) {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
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
