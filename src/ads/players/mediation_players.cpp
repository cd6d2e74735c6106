/*
 * Connects the ad mediation plug-in to the game's player interfaces. Each player's constructor
 * subscribes to the plug-in's notifications for its format, and from then on they are logged and
 * raised again as the player's own events. Calls go the other way: requests, readiness checks and
 * shows are passed straight to AdMediation with the format filled in. The players differ mainly in
 * format, log wording and the event that reports the closing, so the subscriptions live in
 * MediationPlayer.
 */
#include "ads/players/mediation_players.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace plinkora::ads {
namespace {

using Ad = AdMediation::Ad;
using Format = AdMediation::Format;

std::string ToJson(const Ad& ad) {
  return DumpJson({{"unitId", ad.unitId},
                   {"placement", ad.placement},
                   {"networkName", ad.networkName},
                   {"revenue", ad.revenue}});
}

}  // namespace

// Log texts for one format. loadFailed and displayFailed are fmt patterns for LogFailure; the
// others are prefixes that get the ad's JSON appended. The last three stay null for banners, which
// do not go through ListenToVideo. The pointers must refer to text that outlives the
// subscriptions, as string literals do.
struct MediationPlayer::Wording {
  const char* loaded;
  const char* loadFailed;
  const char* clicked;
  const char* revenuePaid;
  const char* displayed = nullptr;
  const char* displayFailed = nullptr;
  const char* hidden = nullptr;
};

bool MaxAdPlayerManager::Initialize() {
  if (isInitialized) return true;
  AdMediation& mediation = AdMediation::Instance();
  // Subscribed before Initialize is called, so that a start that completes at once is not missed.
  mediation.onInitialized.Subscribe(*this, [this] {
    Logger().LogDebug("MAX SDK Initialized.");
    isInitialized = true;
  });
  mediation.SetSdkKey(devKey);
  mediation.Initialize();
  // True means that the start was requested, not that it has finished.
  return true;
}

void MediationPlayer::Listen(AdPlayer& player, Format format, const Wording& wording) {
  AdMediation::Notifications& from = AdMediation::Instance().NotificationsOf(format);
  Forward(from.onLoaded, wording.loaded, player.OnLoaded);
  Forward(from.onClicked, wording.clicked, player.OnClicked);
  // The wording is captured by value because the constructor's kWording is gone by the time an ad
  // arrives. The player is captured by reference and must outlive the subscription; the
  // constructors below pass the same object as both player and owner.
  from.onLoadFailed.Subscribe(*this, [this, &player, wording](const Ad& ad, const auto& error) {
    player.OnLoadFailed.Raise(ad.unitId, LogFailure(wording.loadFailed, ad, error));
  });
  from.onRevenuePaid.Subscribe(*this, [this, &player, wording](const Ad& ad) {
    Logger().LogDebug(wording.revenuePaid + ToJson(ad));
    // The event carries a float, so the plug-in's amount is converted here.
    player.OnRevenuePaid.Raise(ad.unitId, ad.networkName, static_cast<float>(ad.revenue),
                               ad.placement);
  });
}

void MediationPlayer::ListenToVideo(VideoAdPlayer& player, PlacementHandler& onHidden,
                                    Format format, const Wording& wording) {
  Listen(player, format, wording);
  AdMediation::Notifications& from = AdMediation::Instance().NotificationsOf(format);
  Forward(from.onDisplayed, wording.displayed, player.OnShown);
  Forward(from.onHidden, wording.hidden, onHidden);
  from.onDisplayFailed.Subscribe(*this, [this, &player, wording](const Ad& ad, const auto& error) {
    player.OnShowFailed.Raise(ad.unitId, LogFailure(wording.displayFailed, ad, error),
                              ad.placement);
  });
  // A second subscription to the same notification: each one raises OnRevenuePaid through Listen
  // and OnCompleted through this handler.
  from.onRevenuePaid.Subscribe(
      *this, [&player](const Ad& ad) { player.OnCompleted.Raise(ad.unitId, ad.placement); });
}

void MediationPlayer::Forward(Event<const Ad&>& from, const char* logText, PlacementHandler& to) {
  from.Subscribe(*this, [this, logText, &to](const Ad& ad) {
    Logger().LogDebug(logText + ToJson(ad));
    to.Raise(ad.unitId, ad.placement);
  });
}

std::string MediationPlayer::LogFailure(const char* format, const Ad& ad,
                                        const AdMediation::Error& error) const {
  // fmt::runtime moves the check of the pattern to run time, so a malformed one throws
  // fmt::format_error when a failure is reported. Arguments that a pattern does not name are
  // ignored: only the interstitial display text uses {3}, the placement.
  std::string line = fmt::format(fmt::runtime(format), error.codeName, error.message,
                                 error.loadFailureInfo, ad.placement);
  Logger().LogError(line);
  // The logged line doubles as the error text of the player's event.
  return line;
}

MaxRewardedVideoPlayer::MaxRewardedVideoPlayer() {
  constexpr Wording kWording{
      .loaded = "Rewarded video loaded, ad info:",
      .loadFailed = "Rewarded video load failed. ErrorCode:{0},Message:{1}, FailureInfo:{2}",
      .clicked = "Rewarded clicked, ad info:",
      .revenuePaid = "Rewarded revenue paid, ad info:",
      .displayed = "Rewarded shown, ad info:",
      .displayFailed = "Rewarded video show failed. ErrorCode:{0},Message:{1}, FailureInfo:{2}",
      .hidden = "Rewarded hidden, ad info:",
  };
  // The plug-in's hidden notification arrives as OnClosed here and as OnDismissed for
  // interstitials.
  ListenToVideo(*this, OnClosed, Format::Rewarded, kWording);
}

void MaxRewardedVideoPlayer::RequestRewardedVideo(const std::string& adUnitId) {
  AdMediation::Instance().Load(Format::Rewarded, adUnitId);
}

bool MaxRewardedVideoPlayer::HasRewardedVideo(const std::string& adUnitId) {
  return AdMediation::Instance().IsReady(Format::Rewarded, adUnitId);
}

void MaxRewardedVideoPlayer::ShowRewardedVideo(const std::string& adUnitId,
                                               const std::string& placement) {
  AdMediation::Instance().Show(Format::Rewarded, adUnitId, placement);
}

MaxInterstitialVideoPlayer::MaxInterstitialVideoPlayer() {
  constexpr Wording kWording{
      .loaded = "Interstitial video loaded, ad info:",
      .loadFailed = "Interstitial video load failed. ErrorCode:{0},Message:{1}, FailureInfo:{2}",
      .clicked = "Interstitial video clicked, ad info:",
      .revenuePaid = "Interstitial video revenue paid, ad info:",
      .displayed = "Interstitial video displayed, ad info:",
      .displayFailed =
          "Interstitial video display failed. ErrorCode:{0},Message:{1}, "
          "FailureInfo:{2},Placement:{3}",
      .hidden = "Interstitial video hidden, ad info:",
  };
  ListenToVideo(*this, OnDismissed, Format::Interstitial, kWording);
}

void MaxInterstitialVideoPlayer::RequestInterstitialVideo(const std::string& adUnitId) {
  AdMediation::Instance().Load(Format::Interstitial, adUnitId);
}

bool MaxInterstitialVideoPlayer::HasInterstitialVideo(const std::string& adUnitId) {
  return AdMediation::Instance().IsReady(Format::Interstitial, adUnitId);
}

void MaxInterstitialVideoPlayer::ShowInterstitialVideo(const std::string& adUnitId,
                                                       const std::string& placement) {
  AdMediation::Instance().Show(Format::Interstitial, adUnitId, placement);
}

MaxBannerPlayer::MaxBannerPlayer() {
  constexpr Wording kWording{
      .loaded = "Banner loaded, ad info:",
      .loadFailed = "Banner load failed. ErrorCode:{0},Message:{1}, FailureInfo:{2}",
      .clicked = "Banner clicked, ad info:",
      .revenuePaid = "Banner revenue paid, ad info:",
  };
  Listen(*this, Format::Banner, kWording);
}

AdMediation::Position MaxBannerPlayer::Map(BannerPosition position) {
  using enum AdMediation::Position;
  // The order must match the values of BannerPosition, which serve as indexes.
  constexpr std::array kPositions{TopLeft,    TopCenter,    TopRight,   Centered,
                                  BottomLeft, BottomCenter, BottomRight};
  // A negative value wraps to a huge index and takes the same fallback as one past the end: 3
  // gives Centered, while 7 and -1 give BottomCenter.
  const auto index = static_cast<size_t>(position);
  return index < kPositions.size() ? kPositions[index] : BottomCenter;
}

void MaxBannerPlayer::RequestBanner(const std::string& adUnitId, BannerPosition position) {
  AdMediation::Instance().CreateBanner(adUnitId, Map(position));
}

}  // namespace plinkora::ads
