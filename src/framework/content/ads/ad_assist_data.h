#pragma once

#include <string>
#include <string_view>

#include "framework/content/ads/ad_records.h"
#include "framework/content/ads/ad_types.h"

namespace plinkora::framework {

// What the ad runtime's parts share.
class AdAssistData {
 public:
  static constexpr AdShowResult standard =
      AdShowResult::Shown | AdShowResult::Closed | AdShowResult::Impression;
  // The test runtimes' parameters: an app key, one rewarded unit and one interstitial unit.
  static constexpr std::string_view kDummyAppKey = "dummy-app-key|dummy-reward-1|dummy-full-1";
  static constexpr std::string_view kFavourAppKey = "favour-app-key|favour-reward-1|favour-full-1";

  // The address of the house-ad list: the setting "framework.customAdUrl" unless one was set
  // here. While it is empty, runtimes add no house-ad unit.
  static std::string customAdUrl();
  static void SetCustomAdUrl(std::string url);

  // What a rewarded close reports; nothing fills it, so it is null.
  static const AdImpressionData* impressData() { return nullptr; }
};

}  // namespace plinkora::framework
