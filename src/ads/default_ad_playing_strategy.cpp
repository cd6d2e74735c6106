/*
 * Picks the ad unit for each show and keeps rewarded and interstitial ads loaded. The getters
 * choose among the configured units by type and priority. Player events drive the rest: a close or
 * dismissal goes to CountPlay, which counts the play and loads the next ad, while a failed load
 * goes to RetryLoad, which arms a timer that leads to TimerTimeout. Both paths share one retry
 * record per unit, kept in requestAdRetryTimes, and end in RequestUnlessReady. The player of a
 * type must be set before anything asks whether its ads are ready.
 */
#include "ads/default_ad_playing_strategy.h"

#include <algorithm>
#include <utility>

#include "backend/tavoro.h"
#include "platform/core/clock.h"

namespace plinkora::ads {
namespace {

// A null unit becomes an empty optional. Otherwise the id is copied, so the result does not depend
// on the configuration.
std::optional<std::string> IdOf(const AdUnitConfiguration* unit) {
  return unit ? std::optional(unit->AdUnitId) : std::nullopt;
}

}  // namespace

AdUnitIdRequestInfo::AdUnitIdRequestInfo(std::string adUnitId, Callback onTimeout)
    : AdUnitId(std::move(adUnitId)),
      LastRetryTime(Clock::Instance().LocalMillis()),
      callback(std::move(onTimeout)) {}

void AdUnitIdRequestInfo::SetTimeout(int period) {
  // Callers pick the interval before this increment: with RetryTimes at 0 they wait for the first
  // interval, and the count then stands at 1, the index of the next.
  ++RetryTimes;
  backend::Tavoro::Application().AddTask(period, period, 1, callback, AdUnitId);
  IsRequesting = true;
}

DefaultAdPlayingStrategy::DefaultAdPlayingStrategy(
    DefaultAdPlayingStrategyConfiguration strategyConfiguration)
    : configuration(std::move(strategyConfiguration)) {}

std::optional<std::string> DefaultAdPlayingStrategy::GetRewardedVideoAdUnitId(Text /*placement*/) {
  return IdOf(ChooseUnit(AdType::Rewarded));
}

std::optional<std::string> DefaultAdPlayingStrategy::GetInterstitialVideoAdUnitId(
    Text /*placement*/) {
  const AdUnitConfiguration* unit = ChooseUnit(AdType::Interstitial);
  // The lookup adds a zero count for a unit not yet played. With MaxTimesToPlay at 30, counts 0 to
  // 30 pass and 31 is refused. No unit of lower rank is tried instead.
  if (unit && adUnitIdPlayTimes[unit->AdUnitId] > unit->MaxTimesToPlay) return std::nullopt;
  return IdOf(unit);
}

std::optional<std::string> DefaultAdPlayingStrategy::GetBannerAdUnitId(Text /*placement*/) {
  return IdOf(ChooseUnit(AdType::Banner));
}

const AdUnitConfiguration* DefaultAdPlayingStrategy::ChooseUnit(AdType type) const {
  const AdUnitConfiguration* best = nullptr;
  for (const AdUnitConfiguration& unit : configuration.AdUnits) {
    // The strict comparison keeps the first of equal units: priorities 2, 1, 1 yield the second
    // entry. The pointer refers into configuration.AdUnits, so it holds only while that list is
    // unchanged.
    if (unit.AdType == type && (best == nullptr || unit.Priority < best->Priority)) best = &unit;
  }
  // A game without banners is ordinary, and every start asks for one.
  const auto level =
      type == AdType::Banner ? common::LogLevel::Information : common::LogLevel::Warning;
  if (best == nullptr) Logger().Log(level, "No ad unit id found.");
  return best;
}

const AdUnitConfiguration* DefaultAdPlayingStrategy::FindUnit(Text adUnitId) const {
  const auto found =
      std::ranges::find(configuration.AdUnits, adUnitId, &AdUnitConfiguration::AdUnitId);
  return found == configuration.AdUnits.end() ? nullptr : &*found;
}

void DefaultAdPlayingStrategy::SetRewardedVideoPlayer(IRewardedVideoPlayer* player) {
  if (player == nullptr) return;
  using Self = DefaultAdPlayingStrategy;
  rewardedVideoPlayer = player;
  player->OnLoadFailed.Subscribe(*this, std::bind_front(&Self::RewardedVideoPlayerOnFailed, this));
  player->OnClosed.Subscribe(*this, std::bind_front(&Self::RewardedVideoPlayerOnClosed, this));
  player->OnLoaded.Subscribe(*this, std::bind_front(&Self::RewardedVideoPlayerOnLoaded, this));
  // A failed show uses the ad up, and no close follows that would load the next.
  player->OnShowFailed.Subscribe(
      *this, [this](Text adUnitId, Text, Text) { RequestUnlessReady(AdType::Rewarded, adUnitId); });
}

void DefaultAdPlayingStrategy::SetInterstitialVideoPlayer(IInterstitialVideoPlayer* player) {
  if (player == nullptr) return;
  using Self = DefaultAdPlayingStrategy;
  interstitialVideoPlayer = player;
  player->OnLoadFailed.Subscribe(*this,
                                 std::bind_front(&Self::InterstitialVideoPlayerOnLoadFailed, this));
  player->OnDismissed.Subscribe(*this,
                                std::bind_front(&Self::InterstitialVideoPlayerOnDismissed, this));
  player->OnLoaded.Subscribe(*this, std::bind_front(&Self::InterstitialVideoPlayerOnLoaded, this));
  // No play is counted here, so a failed show does not use up the cap.
  player->OnShowFailed.Subscribe(*this, [this](Text adUnitId, Text, Text) {
    RequestUnlessReady(AdType::Interstitial, adUnitId);
  });
}

void DefaultAdPlayingStrategy::SetBannerPlayer(IBannerPlayer* player) {
  // Subscribes to nothing, so a failed banner load starts no retry series here.
  if (player != nullptr) bannerPlayer = player;
}

void DefaultAdPlayingStrategy::RewardedVideoPlayerOnLoaded(Text adUnitId, Text placement) {
  Logger().LogDebug("Strategy: Rewarded video loaded:{0} @ {1}", adUnitId, placement);
  // Only the position in the series goes back to the start. A pending timer stays armed, and
  // IsRequesting stays set until it fires.
  RetriesOf(adUnitId).Reset();
}

void DefaultAdPlayingStrategy::RewardedVideoPlayerOnClosed(Text adUnitId, Text placement) {
  Logger().LogDebug("Strategy: Rewarded video closed:{0} @ {1}", adUnitId, placement);
  CountPlay(AdType::Rewarded, adUnitId);
}

void DefaultAdPlayingStrategy::RewardedVideoPlayerOnFailed(Text adUnitId, Text /*error*/) {
  Logger().LogDebug("Strategy: Rewarded video load failed:{0}", adUnitId);
  RetryLoad(AdType::Rewarded, adUnitId);
}

void DefaultAdPlayingStrategy::InterstitialVideoPlayerOnLoaded(Text adUnitId, Text placement) {
  Logger().LogDebug("Strategy: Interstitial video loaded:{0} @ {1}", adUnitId, placement);
  RetriesOf(adUnitId).Reset();
}

void DefaultAdPlayingStrategy::InterstitialVideoPlayerOnDismissed(Text adUnitId, Text placement) {
  Logger().LogDebug("Strategy: Interstitial video dismissed:{0} @ {1}", adUnitId, placement);
  CountPlay(AdType::Interstitial, adUnitId);
}

void DefaultAdPlayingStrategy::InterstitialVideoPlayerOnLoadFailed(Text adUnitId, Text /*error*/) {
  Logger().LogDebug("Strategy: Interstitial video load failed:{0}", adUnitId);
  RetryLoad(AdType::Interstitial, adUnitId);
}

bool DefaultAdPlayingStrategy::IsReady(AdType type, Text adUnitId) const {
  // Any type but Rewarded goes to the interstitial player, so callers must rule out banners first.
  return type == AdType::Rewarded ? rewardedVideoPlayer->HasRewardedVideo(adUnitId)
                                  : interstitialVideoPlayer->HasInterstitialVideo(adUnitId);
}

void DefaultAdPlayingStrategy::RequestUnlessReady(AdType type, Text adUnitId) const {
  if (IsReady(type, adUnitId)) return;
  if (type == AdType::Rewarded) {
    rewardedVideoPlayer->RequestRewardedVideo(adUnitId);
  } else {
    interstitialVideoPlayer->RequestInterstitialVideo(adUnitId);
  }
}

void DefaultAdPlayingStrategy::CountPlay(AdType type, Text adUnitId) {
  RetriesOf(adUnitId).Reset();
  const int plays = ++adUnitIdPlayTimes[adUnitId];
  const AdUnitConfiguration* unit = FindUnit(adUnitId);
  // Uses the same bound as GetInterstitialVideoAdUnitId: at a maximum of 30, the 30th play still
  // loads an ad and the 31st does not. For rewarded units this ends only the preload, since their
  // getter ignores the count. Units missing from the configuration are counted but not reloaded.
  if (unit && plays <= unit->MaxTimesToPlay) RequestUnlessReady(type, adUnitId);
}

AdUnitIdRequestInfo& DefaultAdPlayingStrategy::RetriesOf(Text adUnitId) {
  // The handle is tested when the timer fires, because an armed timer is not cancelled.
  const auto onTimeout = [self = Handle(this)](Text unit) {
    if (self) self->TimerTimeout(unit);
  };
  // Constructs a record only for an id not seen before. References into a std::map stay valid as
  // others are added, so callers may hold the result.
  return requestAdRetryTimes.try_emplace(adUnitId, adUnitId, onTimeout).first->second;
}

bool DefaultAdPlayingStrategy::SeriesEnded(const AdUnitIdRequestInfo& retries) const {
  // Compares the signed count with the unsigned size by value. An empty interval list counts as
  // ended at once, since 0 >= 0.
  return std::cmp_greater_equal(retries.RetryTimes, configuration.RetryIntervals.size());
}

void DefaultAdPlayingStrategy::RetryLoad(AdType type, Text adUnitId) {
  AdUnitIdRequestInfo& retries = RetriesOf(adUnitId);
  // Every retry can fail in its turn; answering each with a timer and a request would multiply
  // both.
  if (retries.IsRequesting) return;
  if (SeriesEnded(retries)) {
    Logger().LogDebug("Retry max times.");
    retries.Reset();
    // Without intervals, index 0 below would be out of range, so no retry is made.
    if (configuration.RetryIntervals.empty()) return;
  }
  Logger().LogDebug("Strategy: retry times:{0}", retries.RetryTimes);
  // The timer is armed before the request: a load that fails inside the request call would come
  // back here and must find IsRequesting set. The first retry goes out at once, and the timer
  // covers the case that it fails too.
  retries.SetTimeout(configuration.RetryIntervals[retries.RetryTimes]);
  RequestUnlessReady(type, adUnitId);
}

// Carries the series on. With intervals of 1000 and 5000, a unit that keeps failing waits 1000,
// then 5000, then 1000 again.
void DefaultAdPlayingStrategy::TimerTimeout(const std::optional<std::string>& adUnitId) {
  Logger().LogDebug("Strategy: Timer callback:{0}", adUnitId.value_or(""));
  if (!adUnitId) return Logger().LogError("Strategy: ad unit id can not null.");
  const AdUnitConfiguration* unit = FindUnit(*adUnitId);
  if (unit == nullptr) return Logger().LogError("Strategy: Not found ad unit id");

  AdUnitIdRequestInfo& retries = RetriesOf(*adUnitId);
  // Cleared before the exits below, so that a later load failure can arm a timer again.
  retries.IsRequesting = false;
  if (SeriesEnded(retries)) {
    // The series starts over, so that ads come back when the network does.
    Logger().LogInformation("Strategy: Retry times to max.");
    retries.Reset();
    if (configuration.RetryIntervals.empty()) return;
  }
  // Banners leave before IsReady, which would ask the interstitial player about them.
  if (unit->AdType == AdType::Banner || IsReady(unit->AdType, *adUnitId)) return;

  Logger().LogInformation("Strategy: Retry request {0} video, AdUnitId:{1}, Times:{2}",
                          unit->AdType == AdType::Rewarded ? "rewarded" : "interstitial", *adUnitId,
                          retries.RetryTimes);
  retries.SetTimeout(configuration.RetryIntervals[retries.RetryTimes]);
  RequestUnlessReady(unit->AdType, *adUnitId);
}

}  // namespace plinkora::ads
