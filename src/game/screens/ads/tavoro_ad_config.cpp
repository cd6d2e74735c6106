/*
 * Builds the starting configuration of the ad strategy afresh on each call, with one rewarded and
 * one interstitial unit of equal priority.
 */
#include "game/screens/ads/tavoro_ad_config.h"

#include "ads/default_ad_playing_strategy.h"
#include "platform/io/app_settings.h"

namespace plinkora::game {

ads::DefaultAdPlayingStrategyConfiguration TavoroAdConfig::AdPlayingConfig() {
  const AppSettings& settings = AppSettings::Instance();
  // C++ wants designated initializers in the order in which the struct declares its members, so a
  // new one must go in its declared place.
  return {
      .RewardedMaxTimes = 60,
      .AdUnits = {{.AdType = ads::AdType::Rewarded,
                   .AdUnitId = settings.GetString("ads.rewardedUnitId"),
                   .Priority = 1,
                   .MaxTimesToPlay = 100},
                  {.AdType = ads::AdType::Interstitial,
                   .AdUnitId = settings.GetString("ads.interstitialUnitId"),
                   .Priority = 1,
                   .MaxTimesToPlay = 30}},
      .RetryIntervals = {5000, 10000, 12000, 15000},
  };
}

}  // namespace plinkora::game
