#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/core/handle.h"

namespace plinkora {

// The calendar time of the device, as the host tells it.
struct WallClock {
  // The machine's own clock and time zone.
  static WallClock System();

  // Milliseconds since 1970. The user may set it back or forth at any time.
  std::function<int64_t()> utcMillis;
  // Seconds that local time is ahead of UTC at the given moment, daylight saving included.
  std::function<int(int64_t utcMillis)> localOffsetSeconds;
};

// Game time, real time and the wall clock. The first two stand still within a frame; they and the
// frame count may be read from any thread.
class Clock {
 public:
  static constexpr float kFixedStepSeconds = 0.02f;
  // A stalled frame must not make the game leap.
  static constexpr double kMaxGameStepSeconds = 1.0 / 3.0;

  static Clock& Instance();

  // Seconds since start, scaled by the time scale.
  double gameTime() const { return gameTime_; }
  // Seconds since start, whatever the time scale. Never runs backwards.
  double realTime() const { return realTime_; }
  // Game and real seconds since the previous frame.
  float deltaTime() const { return deltaTime_; }
  float realDeltaTime() const { return realDeltaTime_; }
  int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // Stops game time for as long as `holder` lives, leaving the time scale alone.
  void HoldGameTime(const Owner& holder) { holder_ = holder.lifetime(); }

  int64_t UtcMillis() const { return wall_.utcMillis(); }
  int LocalOffsetSeconds(int64_t utcMillis) const { return wall_.localOffsetSeconds(utcMillis); }
  // The local date and time, counted as if it were UTC.
  int64_t LocalMillis() const;
  void SetWallClock(WallClock wall) { wall_ = std::move(wall); }

  void BeginFrame(double elapsedRealSeconds);

 private:
  std::atomic<double> gameTime_ = 0.0;
  std::atomic<double> realTime_ = 0.0;
  std::atomic<int64_t> frameCount_ = 0;
  float deltaTime_ = 0.f;
  float realDeltaTime_ = 0.f;
  float timeScale_ = 1.f;
  Lifetime holder_;
  WallClock wall_ = WallClock::System();
};

// The one test for "its time has come", so that tweens, invokes and waits of equal length end in
// the same frame. The slack forgives durations that a float cannot hold exactly.
constexpr bool IsDue(double due, double now) { return now >= due - 1e-5; }

}  // namespace plinkora
