/*
 * Hands out shared starters for waits on the end of a frame, the next fixed step or a number of
 * game seconds. The first two are built along with the tool, while each new duration joins a list
 * when it is first asked for. Turning `enabled` off bypasses what is held without dropping it.
 */
#include "framework/runtime/util/yield_tool.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/scheduler.h"

namespace plinkora::framework {
namespace {

constexpr float kSameSeconds = 0.00001f;
// Enough for every duration that the framework's routines wait, so the cache does not regrow.
constexpr size_t kCachedWaits = 100;

YieldTool::Wait MakeWait(std::function<Task<>()> begin) {
  return std::make_shared<const std::function<Task<>()>>(std::move(begin));
}

Task<> WaitForFixedStep() {
  constexpr double kStep = Clock::kFixedStepSeconds;
  const double now = Clock::Instance().gameTime();
  // With a step of 0.02 and a time of 0.05, this gives 0.06 and a wait of 0.01. A time right on a
  // step would give no wait, so the next line moves on by one step.
  double next = std::ceil(now / kStep) * kStep;
  if (IsDue(next, now)) next += kStep;
  return WaitForSeconds(static_cast<float>(next - now));
}

}  // namespace

YieldTool::YieldTool()
    : sEndOfFrame(MakeWait(WaitForEndOfFrame)), fixedStep_(MakeWait(WaitForFixedStep)) {
  sWaitForSecondsYielders.reserve(kCachedWaits);
}

YieldTool& YieldTool::Instance() { return EngineOwned<YieldTool>(); }

YieldTool::Wait YieldTool::EndOfFrame() {
  return Instance().enabled ? Instance().sEndOfFrame : MakeWait(WaitForEndOfFrame);
}

YieldTool::Wait YieldTool::FixedStep() {
  return Instance().enabled ? Instance().fixedStep_ : MakeWait(WaitForFixedStep);
}

YieldTool::Wait YieldTool::GetWaitForSeconds(float seconds) {
  const auto begin = [seconds] { return WaitForSeconds(seconds); };
  if (!Instance().enabled) return MakeWait(begin);
  auto& cache = Instance().sWaitForSecondsYielders;
  for (const auto& [cachedSeconds, wait] : cache) {
    if (std::abs(cachedSeconds - seconds) <= kSameSeconds) return wait;
  }
  // The caller gets its own share of the pointer, so the wait outlives a cleared cache.
  return cache.emplace_back(seconds, MakeWait(begin)).second;
}

void YieldTool::ClearWaitForSeconds() { Instance().sWaitForSecondsYielders.clear(); }

}  // namespace plinkora::framework
