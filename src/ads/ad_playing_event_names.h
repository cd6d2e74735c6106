/*
 * Holds the names under which ad notifications are reported: analytics event names in one struct,
 * user behaviour codes in the other. Both are plain aggregates of strings, so a caller can take
 * Defaults() and overwrite single fields. Nothing here sends or checks anything.
 */
#pragma once

#include <string>

namespace plinkora::ads {

// The analytics event of each notification. One whose name is empty is not sent.
struct AdPlayingEventNames {
  static AdPlayingEventNames Defaults() {
    // Designated initializers must follow the declaration order of the fields. Fields left out,
    // such as RewardedVideoLoadedEventName and BannerLoadFailedEventName, become empty strings, so
    // loads and failures send nothing by default. The three kinds of ad share one revenue event
    // name.
    return {
        .RevenuePaidEventParameterName = "dvqRevenue",
        .RewardedVideoClickedEventName = "ad_rewarded_clicked",
        .RewardedVideoClosedEventName = "ad_rewarded_closed",
        .RewardedVideoRevenuePaidEventName = "dvq_purchase",
        .RewardedVideoCompletedEventName = "ad_rewarded_completed",
        .InterstitialVideoRevenuePaidEventName = "dvq_purchase",
        .InterstitialVideoDismissedEventName = "ad_interstitial_closed",
        .InterstitialVideoClickedEventName = "ad_interstitial_clicked",
        .InterstitialVideoCompletedEventName = "ad_interstitial_completed",
        .BannerClickedEventName = "ad_banner_clicked",
        .BannerRevenuePaidEventName = "dvq_purchase",
    };
  }

  std::string RevenuePaidEventParameterName;
  std::string RewardedVideoLoadedEventName;
  std::string RewardedVideoClickedEventName;
  // A rewarded close sends no event, whatever stands here.
  std::string RewardedVideoClosedEventName;
  std::string RewardedVideoLoadFailedEventName;
  std::string RewardedVideoShowFailedEventName;
  std::string RewardedVideoRevenuePaidEventName;
  std::string RewardedVideoCompletedEventName;
  std::string InterstitialVideoLoadedEventName;
  std::string InterstitialVideoLoadFailedEventName;
  std::string InterstitialVideoShownEventName;
  std::string InterstitialVideoRevenuePaidEventName;
  std::string InterstitialVideoDismissedEventName;
  std::string InterstitialVideoClickedEventName;
  std::string InterstitialVideoCompletedEventName;
  std::string BannerLoadedEventName;
  std::string BannerLoadFailedEventName;
  std::string BannerClickedEventName;
  std::string BannerRevenuePaidEventName;
};

// The behaviour that each notification adds to. One whose code is empty is not recorded.
struct AdPlayingUserBehaviourCodes {
  static AdPlayingUserBehaviourCodes Defaults() {
    // Filled by position, so the codes must stay in the order of the fields below. For example,
    // the fifth, "5102", lands in InterstitialVideoRevenuePaidTimesCode. A string field inserted
    // in the middle would shift the codes after it without a compile error.
    return {"5001", "5002", "5003", "5101", "5102", "5103", "5201", "5202", "5203"};
  }

  std::string RewardedVideoClickedBehaviourCode;
  std::string RewardedVideoRevenuePaidTimesCode;
  std::string RewardedVideoRevenuePaidAmountCode;
  std::string InterstitialVideoClickedBehaviourCode;
  std::string InterstitialVideoRevenuePaidTimesCode;
  std::string InterstitialVideoRevenuePaidAmountCode;
  std::string BannerClickedBehaviourCode;
  std::string BannerRevenuePaidTimesCode;
  std::string BannerRevenuePaidAmountCode;
};

}  // namespace plinkora::ads
