/*
 * Declares the players and the manager that run ads through the mediation plug-in. Each player
 * inherits from its interface, which holds the events, and from MediationPlayer, which feeds them.
 * A player is not tied to an ad unit: the id comes with each request. The manager is separate and
 * only starts the plug-in, with the key given to its constructor.
 */
#pragma once

#include <string>
#include <utility>

#include "ads/players/ad_players.h"
#include "common/services/senbrel_base.h"
#include "platform/plugins/ad_mediation.h"

namespace plinkora::ads {

// These adapt the mediation plug-in to the player interfaces, and hold no ad state of their own.

class MaxAdPlayerManager final : public IAdPlayerManager, public common::SenbrelBase, public Owner {
 public:
  explicit MaxAdPlayerManager(std::string sdkKey) : devKey(std::move(sdkKey)) {}

  bool Initialize() override;

 private:
  std::string devKey;
  // Set by the plug-in's notification rather than by the call to Initialize, so it tells that the
  // start has finished.
  bool isInitialized = false;
};

// Logs each notification of one ad format and raises the player's own for it.
class MediationPlayer : public common::SenbrelBase, public Owner {
 protected:
  // References suffice for the signatures below, so the definition can stay in the source file
  // with the log texts.
  struct Wording;

  void Listen(AdPlayer& player, AdMediation::Format format, const Wording& wording);
  void ListenToVideo(VideoAdPlayer& player, PlacementHandler& onHidden, AdMediation::Format format,
                     const Wording& wording);

 private:
  void Forward(Event<const AdMediation::Ad&>& from, const char* logText, PlacementHandler& to);
  std::string LogFailure(const char* format, const AdMediation::Ad& ad,
                         const AdMediation::Error& error) const;
};

// Bases are destroyed in reverse order, so MediationPlayer with its Owner part goes before the
// events that its handlers refer to. Keep the interface first.
class MaxRewardedVideoPlayer final : public IRewardedVideoPlayer, public MediationPlayer {
 public:
  MaxRewardedVideoPlayer();

  void RequestRewardedVideo(const std::string& adUnitId) override;
  bool HasRewardedVideo(const std::string& adUnitId) override;
  void ShowRewardedVideo(const std::string& adUnitId, const std::string& placement) override;
};

class MaxInterstitialVideoPlayer final : public IInterstitialVideoPlayer, public MediationPlayer {
 public:
  MaxInterstitialVideoPlayer();

  void RequestInterstitialVideo(const std::string& adUnitId) override;
  bool HasInterstitialVideo(const std::string& adUnitId) override;
  void ShowInterstitialVideo(const std::string& adUnitId, const std::string& placement) override;
};

class MaxBannerPlayer final : public IBannerPlayer, public MediationPlayer {
 public:
  MaxBannerPlayer();

  static AdMediation::Position Map(BannerPosition position);

  void RequestBanner(const std::string& adUnitId, BannerPosition position) override;
};

}  // namespace plinkora::ads
