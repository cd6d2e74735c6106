/*
 * Keeps one event object per ad notification and opens four of them to the game by reference.
 * AdNotificationRelay, as a friend, can reach the full set through the private slots_, while the
 * game subscribes through the public references of Instance(). Both sides therefore work on the
 * same event objects.
 */
#pragma once

#include "ads/players/ad_players.h"
#include "platform/core/engine_owned.h"

namespace plinkora::ads {

// One slot for each notification that the facade passes on.
struct AdCallbackSlots {
  // The ads:: qualifier keeps the type apart from the member of the same name. Without it the name
  // would change its meaning inside the struct, which C++ does not allow.
  ads::RewardedVideoClickedHandler RewardedVideoClickedHandler;
  ads::RewardedVideoClosedHandler RewardedVideoClosedHandler;
  ads::RewardedVideoShownHandler RewardedVideoShownHandler;
  ads::RewardedVideoLoadedHandler RewardedVideoLoadedHandler;
  // This slot takes failed loads. Failed shows have their own below, whose handlers also get the
  // placement.
  ads::RewardedVideoLoadFailedHandler RewardedVideoFailedHandler;
  ads::RewardedVideoShowFailedHandler RewardedVideoShowFailedHandler;
  ads::RewardedVideoRevenuePaidHandler RewardedVideoRevenuePaidHandler;
  ads::RewardedVideoCompletedHandler RewardedVideoCompletedHandler;

  ads::InterstitialVideoDismissedHandler InterstitialVideoDismissedHandler;
  ads::InterstitialVideoLoadedHandler InterstitialVideoLoadedHandler;
  ads::InterstitialVideoLoadFailedHandler InterstitialVideoLoadFailedHandler;
  ads::InterstitialVideoShownHandler InterstitialVideoShownHandler;
  ads::InterstitialVideoShowFailedHandler InterstitialVideoShowFailedHandler;
  ads::InterstitialVideoClickedHandler InterstitialVideoClickedHandler;
  ads::InterstitialVideoRevenuePaidHandler InterstitialVideoRevenuePaidHandler;
  ads::InterstitialVideoCompletedHandler InterstitialVideoCompletedHandler;

  ads::BannerLoadedHandler BannerLoadedHandler;
  ads::BannerFailedHandler BannerFailedHandler;
  ads::BannerClickedHandler BannerClickedHandler;
  ads::BannerRevenuePaidHandler BannerRevenuePaidHandler;
};

// The slots that are open to the game. Every show that the facade accepts ends in one of them.
class TavoroAdPlayingCallbacks {
  friend class AdNotificationRelay;
  // Must stay ahead of the references below: members are initialized in declaration order, and
  // those bind to events inside this one.
  AdCallbackSlots slots_;

 public:
  static TavoroAdPlayingCallbacks& Instance() { return EngineOwned<TavoroAdPlayingCallbacks>(); }

  RewardedVideoClosedHandler& OnRewardedVideoClosed = slots_.RewardedVideoClosedHandler;
  RewardedVideoShowFailedHandler& OnRewardedVideoShowFailed = slots_.RewardedVideoShowFailedHandler;
  InterstitialVideoDismissedHandler& OnInterstitialVideoDismissed =
      slots_.InterstitialVideoDismissedHandler;
  InterstitialVideoShowFailedHandler& OnInterstitialVideoShowFailed =
      slots_.InterstitialVideoShowFailedHandler;
};

}  // namespace plinkora::ads
