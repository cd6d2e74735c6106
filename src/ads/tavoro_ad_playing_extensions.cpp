#include "ads/tavoro_ad_playing_extensions.h"

#include <utility>

#include "ads/ad_notification_relay.h"
#include "ads/players/empty_players.h"
#include "ads/players/mediation_players.h"
#include "backend/tavoro.h"

namespace plinkora::ads {
namespace {

using common::IocContainer;

struct Facade {
  // Looked up until the container has one. Finding it subscribes the relay, which therefore hears
  // every notification before the strategy does.
  template <class Empty, class Player>
  Player& Find(std::shared_ptr<Player>& player) {
    if (player) return *player;
    player = IocContainer::TryResolve<Player>();
    if (!player) return Empty::Instance();
    relay.Listen(*player);
    return *player;
  }
  IRewardedVideoPlayer& RewardedVideoPlayer() {
    return Find<EmptyRewardedVideoPlayer>(rewardedVideoPlayer);
  }
  IInterstitialVideoPlayer& InterstitialVideoPlayer() {
    return Find<EmptyInterstitialVideoPlayer>(interstitialVideoPlayer);
  }
  IBannerPlayer& BannerPlayer() { return Find<EmptyBannerPlayer>(bannerPlayer); }

  // The warm-up, which loads the first ad of every kind.
  void RequestRewardedVideo() {
    const std::string rewarded = adPlayingStrategy->GetRewardedVideoAdUnitId("").value_or("");
    if (!rewarded.empty() && !RewardedVideoPlayer().HasRewardedVideo(rewarded)) {
      RewardedVideoPlayer().RequestRewardedVideo(rewarded);
    }
    const std::string interstitial =
        adPlayingStrategy->GetInterstitialVideoAdUnitId("").value_or("");
    if (!interstitial.empty()) InterstitialVideoPlayer().RequestInterstitialVideo(interstitial);
    const std::string banner = adPlayingStrategy->GetBannerAdUnitId("").value_or("");
    if (!banner.empty()) BannerPlayer().RequestBanner(banner, BannerPosition::BottomCenter);
  }

  bool CheckInitialised(const char* operation) {
    if (isInitialled) return true;
    relay.Logger().LogError("[TavoroAdPlaying] {0}: The advertising SDK is not initialized..",
                            operation);
    return false;
  }

  // Both give "" when there is no unit to use.
  std::string RewardedUnit(const char* operation, const std::string& placement) {
    if (!CheckInitialised(operation)) return "";
    return adPlayingStrategy->GetRewardedVideoAdUnitId(placement).value_or("");
  }
  std::string InterstitialUnit(const char* operation, const std::string& placement) {
    if (!CheckInitialised(operation)) return "";
    std::string unit = adPlayingStrategy->GetInterstitialVideoAdUnitId(placement).value_or("");
    if (unit.empty())
      relay.Logger().LogError("[TavoroAdPlaying] Has no ad unit id for interstitial.");
    return unit;
  }

  bool isInitialled = false;
  AdNotificationRelay relay;
  std::shared_ptr<IRewardedVideoPlayer> rewardedVideoPlayer;
  std::shared_ptr<IInterstitialVideoPlayer> interstitialVideoPlayer;
  std::shared_ptr<IBannerPlayer> bannerPlayer;
  std::shared_ptr<IAdPlayingStrategy> adPlayingStrategy;
  // The strategy that got the players keeps loading ads, even after another has replaced it.
  std::shared_ptr<IAdPlayingStrategy> loadingStrategy;
};

template <class Service, class Implementation, class... Args>
void RegisterUnlessPresent(const Args&... args) {
  if (IocContainer::TryResolve<Service>()) return;
  IocContainer::RegisterInstance<Service>(std::make_shared<Implementation>(args...));
}

}  // namespace

void TavoroAdPlayingExtensions::InitializeAdPlayerManager(
    backend::Tavoro& tavoro, std::shared_ptr<IAdPlayingStrategy> strategy) {
  Facade& facade = EngineOwned<Facade>();
  common::ILogger& logger = facade.relay.Logger();
  facade.adPlayingStrategy = strategy;
  if (facade.isInitialled) {
    return logger.LogWarning("[TavoroAdPlaying] Advertising SDK has been initialized.");
  }
  facade.relay.userId = tavoro.AccountId();
  const auto manager = IocContainer::TryResolve<IAdPlayerManager>();
  if (!manager) {
    return logger.LogError("[TavoroAdPlaying] Advertising SDK Manager is not registered.");
  }

  facade.isInitialled = manager->Initialize();
  strategy->SetRewardedVideoPlayer(&facade.RewardedVideoPlayer());
  strategy->SetInterstitialVideoPlayer(&facade.InterstitialVideoPlayer());
  strategy->SetBannerPlayer(&facade.BannerPlayer());
  facade.loadingStrategy = std::move(strategy);
  facade.RequestRewardedVideo();
}

backend::Tavoro& TavoroAdPlayingExtensions::EnableAdPlayingEvent(
    backend::Tavoro& tavoro, std::optional<AdPlayingEventNames> names) {
  AdNotificationRelay& relay = EngineOwned<Facade>().relay;
  relay.enableLogEvent = true;
  if (names) relay.eventNames = std::move(*names);
  return tavoro;
}

bool TavoroAdPlayingExtensions::HasRewardedVideo(const std::string& placement) {
  Facade& facade = EngineOwned<Facade>();
  const std::string unit = facade.RewardedUnit("HasRewardedVideo", placement);
  return !unit.empty() && facade.RewardedVideoPlayer().HasRewardedVideo(unit);
}

bool TavoroAdPlayingExtensions::HasInterstitialVideo(const std::string& placement) {
  Facade& facade = EngineOwned<Facade>();
  const std::string unit = facade.InterstitialUnit("HasInterstitialVideo", placement);
  return !unit.empty() && facade.InterstitialVideoPlayer().HasInterstitialVideo(unit);
}

bool TavoroAdPlayingExtensions::ShowRewardedVideo(const std::string& placement) {
  Facade& facade = EngineOwned<Facade>();
  const std::string unit = facade.RewardedUnit("ShowRewardedVideo", placement);
  if (unit.empty()) return false;
  IRewardedVideoPlayer& player = facade.RewardedVideoPlayer();
  const bool ready = player.HasRewardedVideo(unit);
  ready ? player.ShowRewardedVideo(unit, placement) : player.RequestRewardedVideo(unit);
  return ready;
}

bool TavoroAdPlayingExtensions::ShowInterstitialVideo(const std::string& placement) {
  Facade& facade = EngineOwned<Facade>();
  const std::string unit = facade.InterstitialUnit("ShowInterstitialVideo", placement);
  if (unit.empty()) return false;
  IInterstitialVideoPlayer& player = facade.InterstitialVideoPlayer();
  const bool ready = player.HasInterstitialVideo(unit);
  ready ? player.ShowInterstitialVideo(unit, placement) : player.RequestInterstitialVideo(unit);
  return ready;
}

backend::Tavoro& TavoroMaxExtensions::UseMax(backend::Tavoro& tavoro, const std::string& sdkKey,
                                             std::shared_ptr<IAdPlayingStrategy> strategy) {
  RegisterUnlessPresent<IAdPlayerManager, MaxAdPlayerManager>(sdkKey);
  RegisterUnlessPresent<IRewardedVideoPlayer, MaxRewardedVideoPlayer>();
  RegisterUnlessPresent<IInterstitialVideoPlayer, MaxInterstitialVideoPlayer>();
  RegisterUnlessPresent<IBannerPlayer, MaxBannerPlayer>();
  TavoroAdPlayingExtensions::InitializeAdPlayerManager(tavoro, std::move(strategy));
  return tavoro;
}

}  // namespace plinkora::ads
