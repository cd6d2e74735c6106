#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/event.h"

namespace plinkora::ads {

// What the game and the strategy need of an ad network, apart from any one network.

enum class AdType { Rewarded = 0, Interstitial = 1, Banner = 2 };

enum class BannerPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  BottomLeft = 4,
  BottomCenter = 5,
  BottomRight = 6,
};

// (adUnitId, placement)
using PlacementHandler = Event<const std::string&, const std::string&>;
// (adUnitId, error)
using LoadFailedHandler = Event<const std::string&, const std::string&>;
// (adUnitId, error, placement)
using ShowFailedHandler = Event<const std::string&, const std::string&, const std::string&>;
// (adUnitId, label: the network that served the ad, value: the revenue, placement)
using RevenuePaidHandler = Event<const std::string&, const std::string&, float, const std::string&>;

using RewardedVideoClickedHandler = PlacementHandler;
using RewardedVideoClosedHandler = PlacementHandler;
using RewardedVideoShownHandler = PlacementHandler;
using RewardedVideoLoadedHandler = PlacementHandler;
using RewardedVideoCompletedHandler = PlacementHandler;
using RewardedVideoLoadFailedHandler = LoadFailedHandler;
using RewardedVideoShowFailedHandler = ShowFailedHandler;
using RewardedVideoRevenuePaidHandler = RevenuePaidHandler;

using InterstitialVideoDismissedHandler = PlacementHandler;
using InterstitialVideoLoadedHandler = PlacementHandler;
using InterstitialVideoShownHandler = PlacementHandler;
using InterstitialVideoClickedHandler = PlacementHandler;
using InterstitialVideoCompletedHandler = PlacementHandler;
using InterstitialVideoLoadFailedHandler = LoadFailedHandler;
using InterstitialVideoShowFailedHandler = ShowFailedHandler;
using InterstitialVideoRevenuePaidHandler = RevenuePaidHandler;

using BannerLoadedHandler = PlacementHandler;
using BannerClickedHandler = PlacementHandler;
using BannerFailedHandler = LoadFailedHandler;
using BannerRevenuePaidHandler = RevenuePaidHandler;

// The notifications that every kind of ad has.
struct AdPlayer {
  virtual ~AdPlayer() = default;

  PlacementHandler OnLoaded;
  LoadFailedHandler OnLoadFailed;
  PlacementHandler OnClicked;
  RevenuePaidHandler OnRevenuePaid;
};

// Those of a full-screen ad.
struct VideoAdPlayer : AdPlayer {
  PlacementHandler OnShown;
  ShowFailedHandler OnShowFailed;
  // Marks a paid impression, not the end of the video.
  PlacementHandler OnCompleted;
};

class IRewardedVideoPlayer : public VideoAdPlayer {
 public:
  virtual void RequestRewardedVideo(const std::string& adUnitId) = 0;
  virtual bool HasRewardedVideo(const std::string& adUnitId) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId, const std::string& placement) = 0;

  RewardedVideoClosedHandler OnClosed;
};

class IInterstitialVideoPlayer : public VideoAdPlayer {
 public:
  virtual void RequestInterstitialVideo(const std::string& adUnitId) = 0;
  virtual bool HasInterstitialVideo(const std::string& adUnitId) = 0;
  virtual void ShowInterstitialVideo(const std::string& adUnitId, const std::string& placement) = 0;

  InterstitialVideoDismissedHandler OnDismissed;
};

class IBannerPlayer : public AdPlayer {
 public:
  virtual void RequestBanner(const std::string& adUnitId, BannerPosition position) = 0;
};

class IAdPlayerManager {
 public:
  virtual ~IAdPlayerManager() = default;

  // Starts the ad network, which may finish starting in the background.
  virtual bool Initialize() = 0;
};

// Chooses the unit that serves a placement. The players outlive it; a null one is ignored.
class IAdPlayingStrategy {
 public:
  virtual ~IAdPlayingStrategy() = default;

  virtual std::optional<std::string> GetRewardedVideoAdUnitId(const std::string& placement) = 0;
  virtual std::optional<std::string> GetInterstitialVideoAdUnitId(const std::string& placement) = 0;
  virtual std::optional<std::string> GetBannerAdUnitId(const std::string& placement) = 0;

  virtual void SetRewardedVideoPlayer(IRewardedVideoPlayer* player) = 0;
  virtual void SetInterstitialVideoPlayer(IInterstitialVideoPlayer* player) = 0;
  virtual void SetBannerPlayer(IBannerPlayer* player) = 0;
};

class IUserBehaviourRecord {
 public:
  virtual ~IUserBehaviourRecord() = default;

  virtual void AddBehaviour(const std::string& userId, const std::string& code, int64_t value) = 0;
};

}  // namespace plinkora::ads
