#pragma once

#include <string>
#include <vector>

#include "framework/content/ads/ad_records.h"
#include "framework/content/ads/ad_types.h"
#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

class AdRuntimeBase;

using AdShowCallback = VeGameAction<AdErrorCode>;

// One ad unit of a network: it loads and shows, and reports to its runtime, which moves it
// through its life states.
class AdInst : public Owner {
 public:
  virtual ~AdInst() = default;

  // Ends with the runtime's OnAdLoadSuccess or OnAdLoadFailed, now or later.
  virtual void Load() = 0;
  // Reports the show as it goes, ending with a close, a failed play or an expiry.
  virtual void Show() = 0;
  virtual bool HasAd() const { return mLifeStatus == AdLifeStatus::Loaded; }

  void OnBorn(AdRuntimeBase& runtime, AdType kind, std::string unitId);
  // False when it has that status already.
  bool ChangeStatus(AdLifeStatus status);
  void AddResult(AdShowResult flags) { mShowResult = mShowResult | flags; }
  void ResetState();
  // The result of a show that went all the way.
  void StandardResult();
  void SetError(AdErrorCode code) { mErrorCode = code; }
  AdInst& SetCallback(AdShowCallback callback);
  AdInst& SetParam(AdShowParam param);
  // Hands the error to the show's callback, which is called at most once.
  void CallShowEnd();

  void ResetReloadTime() { mReLoadIndex = 0; }
  // 5, 10, 12, 15, 15… seconds.
  int nextReloadTime();

  bool isNeedLoad() const { return mLifeStatus == AdLifeStatus::LoadIn; }
  bool isNeedReLoad() const { return mLifeStatus == AdLifeStatus::ReLoadIn; }
  bool isNeedLoadEnd() const { return mLifeStatus == AdLifeStatus::LoadEnd; }
  bool isNeedShow() const { return mLifeStatus == AdLifeStatus::ShowIn; }
  bool isNeedShowEnd() const { return mLifeStatus == AdLifeStatus::ShowEnd; }
  // A close after a reward or at least an impression earns the reward.
  bool isRewardClose() const;
  bool isNormalClose() const { return HasFlag(mShowResult, AdShowResult::Closed); }

  std::string id;
  AdType curAdType = AdType::None;
  AdLifeStatus mLifeStatus = AdLifeStatus::None;
  AdErrorCode mErrorCode = AdErrorCode::None;
  AdShowResult mShowResult = AdShowResult::None;
  AdShowCallback mShowCallback;
  AdShowParam mShowParam;
  std::vector<int> mAdReloadTime = {5, 10, 12, 15};
  int mReLoadIndex = 0;

 protected:
  AdRuntimeBase& runtime() const { return *mRuntime; }

 private:
  // The runtime owns its units.
  AdRuntimeBase* mRuntime = nullptr;
};

}  // namespace plinkora::framework
