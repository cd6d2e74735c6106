/*
 * Provides players that do nothing, so that callers can work with a player reference without null
 * checks. Requests and shows have no effect, and both readiness queries answer false, so a caller
 * that checks first does not go on to a show. The rewarded player logs an error on each of these
 * calls, while the other two stay silent.
 */
#pragma once

#include "ads/players/ad_players.h"
#include "common/services/senbrel_base.h"
#include "platform/core/engine_owned.h"

namespace plinkora::ads {

// What the facade uses while no real player of a kind is registered. They never notify.

class EmptyRewardedVideoPlayer final : public IRewardedVideoPlayer, public common::SenbrelBase {
 public:
  static EmptyRewardedVideoPlayer& Instance() { return EngineOwned<EmptyRewardedVideoPlayer>(); }

  void RequestRewardedVideo(const std::string& /*adUnitId*/) override { Complain(); }
  bool HasRewardedVideo(const std::string& /*adUnitId*/) override {
    Complain();
    return false;
  }
  void ShowRewardedVideo(const std::string& /*adUnitId*/,
                         const std::string& /*placement*/) override {
    Complain();
  }

 private:
  // Shared by the three overrides, so a readiness query that is polled logs a line each time.
  void Complain() const { Logger().LogError("Has no rewared video player, please init."); }
};

class EmptyInterstitialVideoPlayer final : public IInterstitialVideoPlayer,
                                           public common::SenbrelBase {
 public:
  static EmptyInterstitialVideoPlayer& Instance() {
    return EngineOwned<EmptyInterstitialVideoPlayer>();
  }

  // Silent, unlike the rewarded player: a game without interstitials gets no error lines from
  // these calls.
  void RequestInterstitialVideo(const std::string& /*adUnitId*/) override {}
  bool HasInterstitialVideo(const std::string& /*adUnitId*/) override { return false; }
  void ShowInterstitialVideo(const std::string& /*adUnitId*/,
                             const std::string& /*placement*/) override {}
};

class EmptyBannerPlayer final : public IBannerPlayer {
 public:
  static EmptyBannerPlayer& Instance() { return EngineOwned<EmptyBannerPlayer>(); }

  void RequestBanner(const std::string& /*adUnitId*/, BannerPosition /*position*/) override {}
};

}  // namespace plinkora::ads
