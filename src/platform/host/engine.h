#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/event.h"

namespace plinkora {

// What a host hands in.
struct EngineOptions {
  std::filesystem::path dataDir;
  // Found beside the executable when empty.
  std::filesystem::path packageDir;
  // Laid over the package's settings, in order.
  std::vector<std::filesystem::path> settingsFiles;
  uint64_t seed = 0;
  WallClock wallClock = WallClock::System();
  int width = 720;
  int height = 1280;
  // A window asks for it once its first frame is drawn: loading it alongside the graphics
  // drivers would slow theirs.
  bool loadWebLibraryAtOnce = true;
};

// The running app: it owns every service and single instance, and runs the frames that a host
// asks for. One exists at a time.
class Engine {
 public:
  // Throws std::runtime_error with one line for the user when a settings file is bad or another
  // copy of the game is using the data folder.
  explicit Engine(const EngineOptions& options);
  // Runs the quit hooks, destroys the scene, commits the stored settings and ends the services.
  ~Engine();

  // Wakes the template "scenes/<name>" and then runs `loadHook`; start hooks follow in the first
  // frame. Throws when the template is missing or bad.
  void LoadFirstScene(const std::string& name, const Action& loadHook = {});

  // In order: web answers and posted calls; start hooks; pointer events; fixed-step and frame
  // hooks; tweens; clips; invokes; routines; late hooks; destruction; layout; end-of-frame waits;
  // the commit of the stored settings.
  void RunFrame(double elapsedRealSeconds);

 private:
  InstanceRegistry instances_;
};

}  // namespace plinkora
