/*
 * Declares the object that stands between the ad players and those who want to hear of them. Its
 * user fills in the public fields and hands over players through Listen; from then on the private
 * handlers do the work as the players raise their events. The handlers read the fields without a
 * lock, so they must not be changed on one thread while a player notifies on another.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/ad_playing_event_names.h"
#include "ads/tavoro_ad_playing_callbacks.h"
#include "common/events/log_event.h"
#include "common/logging/logger.h"
#include "common/services/ioc_container.h"

namespace plinkora::ads {

// The facade's listening half: it turns each notification of a player into an analytics event, a
// behaviour record and a call of the game's callbacks, in that order.
class AdNotificationRelay : public Owner {
 public:
  void Listen(IRewardedVideoPlayer& player);
  void Listen(IInterstitialVideoPlayer& player);
  void Listen(IBannerPlayer& player);

  // The result may refer to this object's own emptyLogger, so it must not be kept longer than the
  // relay.
  common::ILogger& Logger() { return logger.Or(emptyLogger); }

  // Passed along with each behaviour as it is recorded, so a new id applies to later records only.
  std::string userId;
  bool enableLogEvent = false;
  // Emptying a name in here turns that one event off while the rest go on.
  AdPlayingEventNames eventNames = AdPlayingEventNames::Defaults();
  bool enableUserBehaviour = false;
  AdPlayingUserBehaviourCodes userBehaviourCodes = AdPlayingUserBehaviourCodes::Defaults();
  // May be null: behaviours are then skipped even when enableUserBehaviour is set.
  std::shared_ptr<IUserBehaviourRecord> userBehaviourRecord;

 private:
  using Text = const std::string&;

  // The handlers' parameters must match those of the players' events in type and order, since Bind
  // takes both from one list.
  void RewardedVideoPlayerOnClickedInternal(Text unit, Text placement);
  void RewardedVideoPlayerOnClosedInternal(Text unit, Text placement);
  void RewardedVideoPlayerOnShownInternal(Text unit, Text placement);
  void RewardedVideoPlayerOnLoadedInternal(Text unit, Text placement);
  void RewardedVideoPlayerOnLoadFailedInternal(Text unit, Text error);
  void RewardedVideoPlayerOnShowFailedInternal(Text unit, Text error, Text placement);
  void RewardedVideoPlayerOnRevenuePaidInternal(Text unit, Text label, float value, Text placement);
  void RewardedVideoPlayerOnCompletedInternal(Text unit, Text placement);

  void InterstitialVideoPlayerOnDismissedInternal(Text unit, Text placement);
  void InterstitialVideoPlayerOnLoadedInternal(Text unit, Text placement);
  void InterstitialVideoPlayerOnLoadFailedInternal(Text unit, Text error);
  void InterstitialVideoPlayerOnShownInternal(Text unit, Text placement);
  void InterstitialVideoPlayerOnFailedToPlayInternal(Text unit, Text error, Text placement);
  void InterstitialVideoPlayerOnClickedInternal(Text unit, Text placement);
  void InterstitialVideoPlayerOnRevenuePaidInternal(Text unit, Text label, float value,
                                                    Text placement);
  void InterstitialVideoPlayerOnCompletedInternal(Text unit, Text placement);

  void BannerPlayerOnLoadedInternal(Text unit, Text placement);
  void BannerPlayerOnLoadFailedInternal(Text unit, Text error);
  void BannerPlayerOnClickedInternal(Text unit, Text placement);
  void BannerPlayerOnRevenuePaidInternal(Text unit, Text label, float value, Text placement);

  // Bind and Call are defined in the .cpp file, so they can be used only there.
  template <class... Args>
  void Bind(Event<Args...>& notification, void (AdNotificationRelay::*handler)(Args...));
  template <class Slot, class... Args>
  void Call(Slot AdCallbackSlots::*slot, const char* what, const Args&... args);

  void Send(Text name, common::EventParameters parameters) const;
  void SendRevenue(Text name, Text adType, Text unit, Text label, float value,
                   Text placement) const;
  void Record(Text code, int64_t value) const;
  // Expects the amount in whole currency units, not millionths, and does the conversion itself.
  void RecordRevenue(Text timesCode, Text amountCode, float value) const;

  common::LazyService<common::ILogger> logger;
  common::EmptyLogger emptyLogger;
};

}  // namespace plinkora::ads
