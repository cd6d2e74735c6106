#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/host/engine.h"

namespace plinkora {

// Runs the engine with no window and no sound, stepping time by hand at 60 frames to the second.
// The wall clock starts at `startUtcMillis`, in UTC, and advances with the frames.
class HeadlessHost {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

  HeadlessHost(EngineOptions options, int64_t startUtcMillis);
  ~HeadlessHost();

  Engine& engine() { return engine_; }

  // Each frame first gives a web request in flight up to one real second.
  void Step(int frames = 1);
  void Wait(double seconds);
  // Sets the wall clock forth or back, as a user could.
  void ShiftWallClock(int64_t millis) { startUtcMillis_ += millis; }

  // Real pointer input at window positions. Each takes one frame; Tap takes two.
  void Press(Vec2 position);
  void MovePointer(Vec2 position);
  void Release(Vec2 position);
  void Tap(Vec2 position);

  void SaveScreenshot(const std::filesystem::path& png);

  // Hears the real seconds that each frame took, once it has run; the benchmarks time frames so.
  void SetFrameListener(std::function<void(double)> listener) {
    frameListener_ = std::move(listener);
  }

 private:
  struct Camera;

  EngineOptions WithSteppedClock(EngineOptions options) const;

  // Worker threads read the wall clock too.
  std::atomic<int64_t> startUtcMillis_;
  std::atomic<int64_t> frames_ = 0;
  std::unique_ptr<Camera> camera_;
  std::function<void(double)> frameListener_;
  Engine engine_;
};

}  // namespace plinkora
