/*
 * Completes the ad flow without a network: loads succeed after a wait on the game timer, while
 * shows report back from inside the Show call.
 */
#include "framework/content/ads/favour_runtime.h"

#include <memory>

#include "framework/runtime/core/timer_manager.h"

namespace plinkora::framework {
namespace {

// DelayLoaded is not virtual and each unit class has its own, so the caller passes a function that
// casts back to the concrete type.
void LoadLater(AdInst& unit, void (*loaded)(AdInst&)) {
  ModuleHub::Timer().WaitGameSecond(FavourRewardInst::kLoadSeconds,
                                    VeGameAction<>(unit, [&unit, loaded] { loaded(unit); }));
}

// The reward is reported first, so that it is known when the close arrives.
void ShowRewarded(AdRuntimeBase& runtime) {
  runtime.OnAdReceivedReward();
  runtime.OnAdClosed();
}

}  // namespace

AdInstProvider FavourRuntime::VideoProvider() const {
  return [] { return std::make_shared<FavourRewardInst>(); };
}

AdInstProvider FavourRuntime::FullProvider() const {
  return [] { return std::make_shared<FavourFullInst>(); };
}

void FavourRewardInst::Load() {
  LoadLater(*this, [](AdInst& unit) { static_cast<FavourRewardInst&>(unit).DelayLoaded(); });
}
void FavourRewardInst::Show() { ShowRewarded(runtime()); }
void FavourRewardInst::DelayLoaded() { runtime().OnAdLoadSuccess(id); }

void FavourFullInst::Load() {
  LoadLater(*this, [](AdInst& unit) { static_cast<FavourFullInst&>(unit).DelayLoaded(); });
}
void FavourFullInst::Show() { ShowRewarded(runtime()); }
void FavourFullInst::DelayLoaded() { runtime().OnAdLoadSuccess(id); }

}  // namespace plinkora::framework
