#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/content/ads/ad_inst.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/assembly_helper.h"
#include "framework/runtime/telemetry/game_settings.h"

namespace plinkora::framework {

using AdInstProvider = std::function<std::shared_ptr<AdInst>()>;
// Null when the show earned no reward; nothing fills the data yet.
using AdShownAction = VeGameAction<const AdImpressionData*>;
using OfferWallCallback = VeGameAction<const OfferWallShowData&>;

// The adapter between the ad module and one network. It makes a unit per id of its parameter,
// "key|rewarded1;rewarded2|full1", and handles one unit's change of status a frame: loads, reloads
// with growing delays, shows in rotation, and tells the caller how each show ended, exactly once.
// Main thread only.
class AdRuntimeBase : public virtual Creatable, public Owner {
 public:
  static constexpr std::string_view kReInitTimer = "AdRuntimeReInit";
  static constexpr std::string_view kHouseAdId = "custom_video_0001";
  static constexpr float kReInitSeconds = 3.f;

  // For the ad module.
  void ParseParam();
  void Start();
  void Init(VeGameAction<AdType> loadComplete, AdShownAction shown, VeGameAction<AdType> close);
  // An empty one is ignored.
  void SetParam(std::string param);
  // The entry's first Android parameter becomes the runtime's.
  void BindSettingData(const GameSettingData& entry);
  void UpdateFrame();
  bool HasAd(AdType kind) const;
  void ShowWithType(AdType kind, AdShowCallback callback, AdShowParam param);
  bool HasOfferWall() const { return isOfferWallReady(); }
  void ShowOfferWall(OfferWallCallback callback, const AdShowParam& param);
  std::string FirstVideoId() const { return mAppParam1.empty() ? "" : mAppParam1.front(); }
  std::string FirstFullId() const { return mAppParam2.empty() ? "" : mAppParam2.front(); }
  AdInst* FindInst(const std::string& id) const;
  bool Contains(const std::string& id) const { return mValideInst.ContainsKey(id); }
  void AddInst(const AdInstProvider& provider, AdType kind, const std::vector<std::string>& ids);
  // Ignored when a unit has its id.
  void AddInst(std::shared_ptr<AdInst> unit);

  // For the network side.
  void OnInitSuccess();
  void OnInitError();
  void OnAdLoadSuccess(const std::string& id);
  void OnAdLoadFailed(const std::string& id);
  void OnAdExpire();
  void OnAdShown();
  void OnAdClicked();
  void OnAdFailedToPlay();
  void OnAdReceivedReward();
  void OnAdClosed();
  void OnAdImpression(const AdImpressionData& data);
  void CheckCompleteShow();
  void FinishShow();
  void OnOfferWallClose(const OfferWallShowData& data);
  void AddHandleList(AdInst& unit, AdLifeStatus status);
  void AddHandleList(const std::string& id, AdLifeStatus status);

  virtual void SetOfferWallReady(bool ready) { mOfferWallReady = ready; }
  virtual bool isOfferWallReady() const { return mOfferWallReady; }

  const std::string& originalParam() const { return mOriginalParam; }
  const std::string& appKey() const { return mAppKey; }
  const GameSettingData* settingData() const { return mSettingData ? &*mSettingData : nullptr; }
  const ExList<std::shared_ptr<AdInst>>& allInst() const { return mAllInst; }
  const AdInst* curShowInst() const { return mCurShowInst.get(); }

 protected:
  // Starts the network with `appKey()`, then reports OnInitSuccess or OnInitError.
  virtual void OnInit() = 0;
  virtual AdInstProvider VideoProvider() const = 0;
  virtual AdInstProvider FullProvider() const = 0;
  virtual void ShowOfferWall(const AdShowParam& /*param*/) {}

 private:
  void HandleLoad(AdInst& unit);
  void HandleLoaded(AdInst& unit);
  void HandleReload(AdInst& unit);
  void HandleShow(AdInst& unit);
  void ShowEndAction(AdInst& unit);
  // A failed play or an expiry ends the show at once.
  void EndWithoutPlay(AdShowResult why);
  AdInst* FindNextInst(AdType kind);
  // The unit whose show is under way, if it is still in one.
  AdInst* ShowingInst() const;
  // While a unit is on show, what its network says of loading is stale: it loads again after.
  bool IsOnShow(const AdInst& unit) const { return &unit == mCurShowInst.get(); }

  ExDictionary<std::string, std::shared_ptr<AdInst>> mValideInst;
  ExDictionary<AdType, int> mShowIndex;
  ExList<std::shared_ptr<AdInst>> mAllInst;
  std::deque<std::shared_ptr<AdInst>> mRequesList;
  std::string mOriginalParam;
  std::string mAppKey;
  std::vector<std::string> mAppParam1;
  std::vector<std::string> mAppParam2;
  std::optional<GameSettingData> mSettingData;
  // Set from the request on, so that a second show in the same frame is refused.
  std::shared_ptr<AdInst> mCurShowInst;
  VeGameAction<AdType> mOnAdLoadComplete;
  AdShownAction mOnAdShown;
  VeGameAction<AdType> mOnAdClose;
  OfferWallCallback mOfferWallCallback;
  bool mOfferWallReady = false;
};

}  // namespace plinkora::framework
