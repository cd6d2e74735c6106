#pragma once

#include <string>
#include <string_view>

namespace plinkora::framework {

// The framework's own statistics event names.
struct StatisticEventName {
  static constexpr std::string_view kGameStart = "game_start";
  static constexpr std::string_view kGameResume = "game_resume";
  static constexpr std::string_view kOpenPush = "open_from_push";
  static constexpr std::string_view kLoginAutoStart = "login_auto_start";
  static constexpr std::string_view kLoginAutoSuccess = "login_auto_successed";
  static constexpr std::string_view kLoginAutoFailed = "login_auto_failed";
  static constexpr std::string_view kLoginManualStart = "login_manual_start";
  static constexpr std::string_view kLoginManualSuccess = "login_manual_successed";
  static constexpr std::string_view kLoginManualFailed = "login_manual_failed";
  static constexpr std::string_view kRewardedVideoExpired = "rewarded_video_expired";
  static constexpr std::string_view kRewardedVideoShown = "rewarded_video_shown";
  static constexpr std::string_view kRewardedVideoClicked = "rewarded_video_clicked";
  static constexpr std::string_view kRewardedVideoFailedToPlay = "rewarded_video_failed_play";
  static constexpr std::string_view kRewardedVideoReceivedReward = "rewarded_video_received_reward";
  static constexpr std::string_view kRewardedVideoClosed = "rewarded_video_closed";
  static constexpr std::string_view kRewardedVideoLeavingApplication =
      "rewarded_video_leaving_application";
  static constexpr std::string_view kDeemUIShow = "deem_ui_show";
  static constexpr std::string_view kDeemUIClick = "deem_ui_click";
  static constexpr std::string_view kFeedBack = "score_ui";
};

// Statistics that the framework sends on its own.
class CommonReceiver {
 public:
  static void Init() {}
  // Once in the life of the app, and only if it was opened from a push notification.
  static void PushOpenHandler();
};

// Handlers for the rewarded videos of an ad network that this build does not have. Nothing calls
// them, and they do nothing.
class MopubReceiver {
 public:
  static void Init() {}
  static void OnRewardedVideoLoaded(const std::string& /*adUnitId*/) {}
  static void OnRewardedVideoFailed(const std::string& /*adUnitId*/, const std::string& /*error*/) {
  }
  static void OnRewardedVideoFailedToPlay(const std::string& /*adUnitId*/,
                                          const std::string& /*error*/) {}
  static void OnRewardedVideoShown(const std::string& /*adUnitId*/) {}
  static void OnRewardedVideoClosed(const std::string& /*adUnitId*/) {}
  static void OnRewardedVideoReceivedReward(const std::string& /*adUnitId*/,
                                            const std::string& /*label*/, float /*amount*/) {}
  static void OnRewardedVideoClicked(const std::string& /*adUnitId*/) {}
  static void OnRewardedVideoLeavingApplication(const std::string& /*adUnitId*/) {}
};

}  // namespace plinkora::framework
