/*
 * Advances game and real time together from one elapsed figure per frame, and reads the calendar
 * through replaceable functions.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/core/engine_owned.h"

namespace plinkora {
namespace {

int64_t SystemUtcMillis() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemLocalOffsetSeconds(int64_t utcMillis) {
  const std::time_t moment = utcMillis / 1000;
  std::tm local{};
  // A failed conversion gives UTC.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace

WallClock WallClock::System() { return {SystemUtcMillis, SystemLocalOffsetSeconds}; }

Clock& Clock::Instance() { return EngineOwned<Clock>(); }

int64_t Clock::LocalMillis() const {
  const int64_t utc = UtcMillis();
  return utc + int64_t{1000} * LocalOffsetSeconds(utc);
}

void Clock::BeginFrame(double elapsedRealSeconds) {
  // A negative scale counts as 0, so it cannot turn game time back.
  const double scale = holder_.expired() ? std::max(timeScale_, 0.f) : 0.0;
  // The cap comes before the scale: a 2 second stall at scale 2 moves game time by 2/3 of a
  // second, while real time gains the full 2.
  const double gameStep = std::min(elapsedRealSeconds, kMaxGameStepSeconds) * scale;
  gameTime_ = gameTime_ + gameStep;
  realTime_ = realTime_ + elapsedRealSeconds;
  deltaTime_ = static_cast<float>(gameStep);
  realDeltaTime_ = static_cast<float>(elapsedRealSeconds);
  ++frameCount_;
}

}  // namespace plinkora
