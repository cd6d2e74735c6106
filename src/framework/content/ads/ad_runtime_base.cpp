/*
 * Drives ad units through their life states with a queue that UpdateFrame empties by one entry a
 * frame. Start parses the parameter and calls OnInit; OnInitSuccess then creates the network's
 * units and queues them to load. Network reports such as OnAdLoadSuccess or OnAdClosed mostly just
 * record flags or queue a new status, and the Handle methods do the work later. A finished show
 * leads back to loading, so the cycle repeats. mCurShowInst marks the unit on show and admits one
 * show at a time.
 */
#include "framework/content/ads/ad_runtime_base.h"

#include <utility>

#include <fmt/format.h>

#include "framework/content/ads/ad_assist_data.h"
#include "framework/content/ads/vodiz_reward_video_inst.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/enum_util.h"
#include "platform/core/strings.h"

namespace plinkora::framework {
namespace {

// A parameter with fewer pieces gives an empty list, so that kind of unit is simply not created.
std::vector<std::string> Piece(const std::vector<std::string>& pieces, size_t index) {
  return index < pieces.size() ? Split(pieces[index], ";") : std::vector<std::string>();
}

}  // namespace

void AdRuntimeBase::ParseParam() {
  mAllInst.clear();
  mValideInst.Clear();
  // Units of an earlier parse must not act any more.
  mRequesList.clear();
  // "key|a;b|c" gives the app key "key", the rewarded units a and b, and the interstitial unit c.
  const auto pieces = Split(mOriginalParam, "|");
  mAppKey = pieces.empty() ? "" : pieces[0];
  mAppParam1 = Piece(pieces, 1);
  mAppParam2 = Piece(pieces, 2);
  // Added ahead of OnInit, so the house ad stands first in the list, but it starts loading only
  // when OnInitSuccess queues the units.
  if (!AdAssistData::customAdUrl().empty()) {
    AddInst([] { return std::make_shared<VodizRewardVideoInst>(); }, AdType::Reward,
            {std::string(kHouseAdId)});
  }
}

void AdRuntimeBase::Start() {
  ParseParam();
  OnInit();
}

void AdRuntimeBase::Init(VeGameAction<AdType> loadComplete, AdShownAction shown,
                         VeGameAction<AdType> close) {
  mOnAdLoadComplete = std::move(loadComplete);
  mOnAdShown = std::move(shown);
  mOnAdClose = std::move(close);
}

void AdRuntimeBase::SetParam(std::string param) {
  // Keeps the parameter bound from the settings when the caller has none to give.
  if (!param.empty()) mOriginalParam = std::move(param);
}

void AdRuntimeBase::BindSettingData(const GameSettingData& entry) {
  mSettingData = entry;
  if (!entry.param.empty()) mOriginalParam = entry.GetParam(0);
}

AdInst* AdRuntimeBase::FindInst(const std::string& id) const {
  const auto* found = mValideInst.Find(id);
  return found ? found->get() : nullptr;
}

void AdRuntimeBase::AddInst(const AdInstProvider& provider, AdType kind,
                            const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    // Ids are unique across both ad types: rewarded units are added first, so an interstitial unit
    // with the same id is left out. This also lets OnInitSuccess run again without doubling units.
    if (id.empty() || Contains(id)) continue;
    auto unit = provider();
    unit->OnBorn(*this, kind, id);
    AddInst(std::move(unit));
  }
}

void AdRuntimeBase::AddInst(std::shared_ptr<AdInst> unit) {
  if (!unit || Contains(unit->id)) return;
  mValideInst.Add(unit->id, unit);
  mAllInst.push_back(std::move(unit));
}

void AdRuntimeBase::OnInitSuccess() {
  AddInst(VideoProvider(), AdType::Reward, mAppParam1);
  AddInst(FullProvider(), AdType::Full, mAppParam2);
  for (const auto& unit : mAllInst) AddHandleList(*unit, AdLifeStatus::LoadIn);
}

void AdRuntimeBase::OnInitError() {
  const std::string id(kReInitTimer);
  auto& timers = ModuleHub::Timer();
  // Stopping the earlier timer leaves at most one retry pending, however often the error is
  // reported. The retry goes through Start, so it parses the parameter anew and rebuilds the
  // units.
  timers.Stop(id);
  timers.WaitGameSecond(kReInitSeconds, VeGameAction<>(*this, [this] { Start(); })).SetId(id);
}

void AdRuntimeBase::AddHandleList(AdInst& unit, AdLifeStatus status) {
  if (!unit.ChangeStatus(status)) return;
  // The entry stores the unit, not the status, which is read when its turn comes. For a unit no
  // longer in the dictionary this is null, and UpdateFrame skips it.
  mRequesList.push_back(mValideInst.GetOrDefault(unit.id));
}

void AdRuntimeBase::AddHandleList(const std::string& id, AdLifeStatus status) {
  if (AdInst* unit = FindInst(id)) AddHandleList(*unit, status);
}

void AdRuntimeBase::UpdateFrame() {
  if (mRequesList.empty()) return;
  // Taken off the queue before it is handled, because handlers append to the queue. The local
  // pointer also keeps the unit alive if a callback restarts the runtime and clears the lists.
  const auto unit = std::move(mRequesList.front());
  mRequesList.pop_front();
  if (!unit) return;
  switch (unit->mLifeStatus) {
    case AdLifeStatus::LoadIn:
      return HandleLoad(*unit);
    case AdLifeStatus::LoadEnd:
      return HandleLoaded(*unit);
    case AdLifeStatus::ReLoadIn:
      return HandleReload(*unit);
    case AdLifeStatus::ShowIn:
      return HandleShow(*unit);
    case AdLifeStatus::ShowEnd:
      return ShowEndAction(*unit);
    default:
      QLogger::Error(fmt::format("Ad State Error {}", EnumUtil::Name(unit->mLifeStatus)));
  }
}

void AdRuntimeBase::HandleLoad(AdInst& unit) {
  if (unit.mLifeStatus == AdLifeStatus::Loading) return;
  unit.mShowResult = AdShowResult::None;
  // Must precede Load, which may report its result before it returns; set afterwards, Loading
  // would overwrite the LoadEnd of that report.
  unit.ChangeStatus(AdLifeStatus::Loading);
  unit.SetError(AdErrorCode::None);
  QLogger::Guard([&] { unit.Load(); });
}

void AdRuntimeBase::HandleLoaded(AdInst& unit) {
  if (!unit.ChangeStatus(AdLifeStatus::Loaded)) return;
  QLogger::Guard([&] { mOnAdLoadComplete(unit.curAdType); });
}

void AdRuntimeBase::HandleReload(AdInst& unit) {
  if (unit.HasAd() || !unit.ChangeStatus(AdLifeStatus::ReLoad)) return;
  // The delay grows with each failure in a row; OnAdLoadSuccess sets it back to the first one.
  const auto delay = static_cast<float>(unit.nextReloadTime());
  ModuleHub::Timer().WaitGameSecond(delay, VeGameAction<>(unit, [&unit] { unit.Load(); }));
}

void AdRuntimeBase::HandleShow(AdInst& unit) {
  if (!unit.ChangeStatus(AdLifeStatus::Showing)) return;
  mCurShowInst = mValideInst.GetOrDefault(unit.id);
  // Clears the last show's flags while nothing has been reported yet. Show may report at once, and
  // ShowingInst accepts reports only in the Showing status set above.
  unit.ResetState();
  if (QLogger::Guard([&] { unit.Show(); })) return;
  // A Show that threw will send no close, so the show is ended here; otherwise mCurShowInst would
  // block later requests.
  unit.SetError(AdErrorCode::DisplayErr);
  AddHandleList(unit, AdLifeStatus::ShowEnd);
}

void AdRuntimeBase::ShowEndAction(AdInst& unit) {
  const bool rewarded = unit.isRewardClose();
  if (!rewarded) unit.SetError(AdErrorCode::NoReward);
  unit.CallShowEnd();
  if (rewarded) QLogger::Guard([&] { mOnAdShown(AdAssistData::impressData()); });
  QLogger::Guard([&] { mOnAdClose(unit.curAdType); });
  // Released only after the callbacks, so a show requested from inside one of them is turned down
  // by ShowWithType.
  if (IsOnShow(unit)) mCurShowInst = nullptr;
  AddHandleList(unit, AdLifeStatus::LoadIn);
}

void AdRuntimeBase::OnAdLoadSuccess(const std::string& id) {
  AdInst* unit = FindInst(id);
  // A load report for the unit on show is dropped: LoadEnd would replace Showing, and the close
  // that follows would find no showing unit.
  if (!unit || IsOnShow(*unit)) return;
  unit->ResetReloadTime();
  AddHandleList(*unit, AdLifeStatus::LoadEnd);
}

void AdRuntimeBase::OnAdLoadFailed(const std::string& id) {
  AdInst* unit = FindInst(id);
  if (unit && !IsOnShow(*unit)) AddHandleList(*unit, AdLifeStatus::ReLoadIn);
}

AdInst* AdRuntimeBase::ShowingInst() const {
  AdInst* unit = mCurShowInst.get();
  // The unit is already set while its show waits in the queue, and stays set until ShowEndAction
  // is done. The status test limits reports to the time in between.
  return unit && unit->mLifeStatus == AdLifeStatus::Showing ? unit : nullptr;
}

void AdRuntimeBase::OnAdShown() {
  if (AdInst* unit = ShowingInst()) unit->AddResult(AdShowResult::Shown);
}

void AdRuntimeBase::OnAdClicked() {
  if (AdInst* unit = ShowingInst()) unit->AddResult(AdShowResult::Clicked);
}

void AdRuntimeBase::OnAdImpression(const AdImpressionData& /*data*/) {
  if (AdInst* unit = ShowingInst()) unit->AddResult(AdShowResult::Impression);
}

void AdRuntimeBase::OnAdReceivedReward() {
  if (AdInst* unit = ShowingInst()) unit->AddResult(AdShowResult::ReceivedReward);
  CheckCompleteShow();
}

void AdRuntimeBase::OnAdClosed() {
  if (AdInst* unit = ShowingInst()) unit->AddResult(AdShowResult::Closed);
  CheckCompleteShow();
}

void AdRuntimeBase::OnAdFailedToPlay() { EndWithoutPlay(AdShowResult::FailedToPlay); }
void AdRuntimeBase::OnAdExpire() { EndWithoutPlay(AdShowResult::Expire); }

void AdRuntimeBase::EndWithoutPlay(AdShowResult why) {
  AdInst* unit = ShowingInst();
  if (!unit) return;
  // No Closed flag is added, so ShowEndAction does not count this show as rewarded.
  unit->AddResult(why);
  unit->SetError(AdErrorCode::DisplayErr);
  AddHandleList(*unit, AdLifeStatus::ShowEnd);
}

void AdRuntimeBase::CheckCompleteShow() {
  AdInst* unit = ShowingInst();
  // A reward on its own leaves the show running; the Closed flag is what ends it. The change to
  // ShowEnd happens once, so a repeated close queues nothing.
  if (unit && unit->isNormalClose()) AddHandleList(*unit, AdLifeStatus::ShowEnd);
}

void AdRuntimeBase::FinishShow() {
  // Ends the show whatever its flags are, so the unit's result has to be filled in before this
  // call.
  if (AdInst* unit = ShowingInst()) AddHandleList(*unit, AdLifeStatus::ShowEnd);
}

bool AdRuntimeBase::HasAd(AdType kind) const {
  for (const auto& unit : mAllInst) {
    if (unit->curAdType == kind && unit->HasAd()) return true;
  }
  return false;
}

void AdRuntimeBase::ShowWithType(AdType kind, AdShowCallback callback, AdShowParam param) {
  if (mCurShowInst) {
    if (callback) QLogger::Guard([&] { callback(AdErrorCode::DisplayErr); });
    return;
  }
  AdInst* unit = FindNextInst(kind);
  if (!unit) {
    if (callback) QLogger::Guard([&] { callback(AdErrorCode::Loading); });
    return;
  }
  unit->SetCallback(std::move(callback)).SetParam(std::move(param));
  // Set now and not only in HandleShow, so that a second request is refused while the first still
  // waits in the queue.
  mCurShowInst = mValideInst.GetOrDefault(unit->id);
  AddHandleList(*unit, AdLifeStatus::ShowIn);
}

AdInst* AdRuntimeBase::FindNextInst(AdType kind) {
  const int count = mAllInst.Count();
  int start = mShowIndex.GetOrDefault(kind);
  // The stored index may equal the count, after the last unit was picked or the list has shrunk,
  // and then the search wraps to the front.
  if (start >= count) start = 0;
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    AdInst& unit = *mAllInst[index];
    if (unit.curAdType != kind || !unit.HasAd()) continue;
    // Units of a kind take turns: with three loaded rewarded units, picks 0, 1 and 2 store 1, 2
    // and 3, and 3 starts again at 0. The index counts units of both kinds, so those of the other
    // kind are stepped over.
    mShowIndex.Set(kind, index + 1);
    return &unit;
  }
  return nullptr;
}

void AdRuntimeBase::ShowOfferWall(OfferWallCallback callback, const AdShowParam& param) {
  // Stored before the wall opens, so that OnOfferWallClose finds it even if the wall closes at
  // once.
  mOfferWallCallback = std::move(callback);
  ShowOfferWall(param);
}

void AdRuntimeBase::OnOfferWallClose(const OfferWallShowData& data) {
  if (mOfferWallCallback) {
    QLogger::Guard<VeGameException>([&] { mOfferWallCallback(data); });
  }
}

}  // namespace plinkora::framework
