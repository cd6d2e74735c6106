#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/engine.h"

namespace plinkora {

struct WindowOptions {
  std::string title;
  // The path of a sprite.
  std::string icon;
  // Otherwise the window takes the size in the engine's options.
  bool fitDesktop = true;
};

struct DrawStats {
  int64_t framesRun = 0;
  int64_t framesDrawn = 0;
  // In the frame that needed the most.
  int drawCalls = 0;
};

// Runs the engine in a desktop window, in real time and with sound. It draws only when the scene
// has changed, and while nothing changes it runs few frames and sleeps between them.
class WindowHost {
 public:
  using StartHook = std::function<void(Engine&)>;

  // Throws std::runtime_error with one line for the user when there is no display, or when the
  // engine cannot start. The window stays hidden until Run. The engine is made, `start` given it
  // and its first frame run and laid out on another thread, while the graphics device is made,
  // which takes longer; neither touches the window.
  WindowHost(EngineOptions engineOptions, const WindowOptions& windowOptions,
             const StartHook& start = {});
  ~WindowHost();

  Engine& engine();
  const DrawStats& stats() const;

  // Until the window is closed, the process gets SIGINT or SIGTERM, or Quit is called.
  void Run();
  void Quit();

 private:
  class Loop;

  std::unique_ptr<Loop> loop_;
};

}  // namespace plinkora
