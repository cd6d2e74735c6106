#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/ad_playing_event_names.h"
#include "ads/players/ad_players.h"

namespace plinkora::backend {
class Tavoro;
}

namespace plinkora::ads {

// The one way in which the game uses ads. Asking and showing never fail: they answer false. What
// becomes of a show is told through TavoroAdPlayingCallbacks.
class TavoroAdPlayingExtensions {
 public:
  // Starts the ad network with the players in the service container, and loads the first ads.
  static void InitializeAdPlayerManager(backend::Tavoro& tavoro,
                                        std::shared_ptr<IAdPlayingStrategy> strategy);
  // Switches the analytics events on, for good. Names that are given replace the defaults.
  static backend::Tavoro& EnableAdPlayingEvent(
      backend::Tavoro& tavoro, std::optional<AdPlayingEventNames> names = std::nullopt);

  static bool HasRewardedVideo(const std::string& placement);
  static bool HasInterstitialVideo(const std::string& placement);
  // With no ad ready, these ask for one and answer false; no callback follows.
  static bool ShowRewardedVideo(const std::string& placement);
  static bool ShowInterstitialVideo(const std::string& placement);
};

class TavoroMaxExtensions {
 public:
  // Registers the mediation plug-in's players, for each kind that has none, and starts the facade.
  static backend::Tavoro& UseMax(backend::Tavoro& tavoro, const std::string& sdkKey,
                                 std::shared_ptr<IAdPlayingStrategy> strategy);
};

}  // namespace plinkora::ads
