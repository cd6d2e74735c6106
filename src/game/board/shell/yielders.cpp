#include "game/board/shell/yielders.h"

#include <cmath>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/scheduler.h"

namespace plinkora::game {
namespace {

// Delays this close together count as the same.
constexpr float kSameDelay = 0.00001f;

Task<> WaitForFixedStep() {
  const double intoStep = std::fmod(Clock::Instance().gameTime(), Clock::kFixedStepSeconds);
  return WaitForSeconds(Clock::kFixedStepSeconds - static_cast<float>(intoStep));
}

}  // namespace

Yielders& Yielders::Instance() { return EngineOwned<Yielders>(); }

YielderRef Yielders::GetWaitForSeconds(float seconds) {
  const auto near = waitForSecondsYielders_.lower_bound(seconds - kSameDelay);
  const bool known = near != waitForSecondsYielders_.end() && near->first <= seconds + kSameDelay;
  return Share(known ? near->second : waitForSecondsYielders_[seconds],
               [seconds] { return WaitForSeconds(seconds); });
}

YielderRef Yielders::EndOfFrame() { return Share(endOfFrame_, &WaitForEndOfFrame); }

YielderRef Yielders::FixedStep() { return Share(fixedStep_, &WaitForFixedStep); }

YielderRef Yielders::Share(YielderRef& cached, std::function<Task<>()> begin) {
  ++internalCounter_;
  if (Enabled && cached) return cached;
  auto made = std::make_shared<const Yielder>(Yielder{std::move(begin)});
  if (Enabled) cached = made;
  return made;
}

}  // namespace plinkora::game
