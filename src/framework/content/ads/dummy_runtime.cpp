/*
 * Answers each load with a failure and each show with a failed play from inside the call itself,
 * so the runtime is told before Load or Show returns.
 */
#include "framework/content/ads/dummy_runtime.h"

#include <memory>

namespace plinkora::framework {

AdInstProvider DummyRuntime::VideoProvider() const {
  return [] { return std::make_shared<DummyRewardInst>(); };
}

AdInstProvider DummyRuntime::FullProvider() const {
  return [] { return std::make_shared<DummyFullInst>(); };
}

void DummyRewardInst::Load() { runtime().OnAdLoadFailed(id); }
void DummyRewardInst::Show() { runtime().OnAdFailedToPlay(); }
void DummyFullInst::Load() { runtime().OnAdLoadFailed(id); }
void DummyFullInst::Show() { runtime().OnAdFailedToPlay(); }

}  // namespace plinkora::framework
