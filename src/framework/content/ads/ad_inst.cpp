/*
 * Keeps the bookkeeping of one ad unit: its life status, the flags and error of the current show,
 * the caller's callback and the reload delays. OnBorn has to run first, since it sets the runtime
 * that the unit reports to.
 */
#include "framework/content/ads/ad_inst.h"

#include <utility>

#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

void AdInst::OnBorn(AdRuntimeBase& runtime, AdType kind, std::string unitId) {
  mRuntime = &runtime;
  curAdType = kind;
  id = std::move(unitId);
  mLifeStatus = AdLifeStatus::None;
  ResetState();
}

bool AdInst::ChangeStatus(AdLifeStatus status) {
  // The runtime queues a unit only on true, so repeating a status adds no second entry.
  if (mLifeStatus == status) return false;
  mLifeStatus = status;
  return true;
}

void AdInst::ResetState() {
  mErrorCode = AdErrorCode::None;
  mShowResult = AdShowResult::None;
}

void AdInst::StandardResult() {
  using enum AdShowResult;
  mShowResult = Shown | Clicked | ReceivedReward | Closed | Impression;
}

AdInst& AdInst::SetCallback(AdShowCallback callback) {
  mShowCallback = std::move(callback);
  return *this;
}

AdInst& AdInst::SetParam(AdShowParam param) {
  mShowParam = std::move(param);
  return *this;
}

void AdInst::CallShowEnd() {
  // Taken out before the call, so a callback that sets a new one does not lose it.
  const AdShowCallback callback = std::exchange(mShowCallback, nullptr);
  if (callback) QLogger::Guard([&] { callback(mErrorCode); });
}

int AdInst::nextReloadTime() {
  const int last = static_cast<int>(mAdReloadTime.size()) - 1;
  // After the fourth delay the index is 4; it goes back to 3 and yields 15 again. The list must
  // not be empty.
  if (mReLoadIndex > last) mReLoadIndex = last;
  return mAdReloadTime[static_cast<size_t>(mReLoadIndex++)];
}

bool AdInst::isRewardClose() const {
  return isNormalClose() && (HasFlag(mShowResult, AdShowResult::ReceivedReward) ||
                             HasFlag(mShowResult, AdShowResult::Impression));
}

}  // namespace plinkora::framework
