/*
 * Turns what the ad players announce into log events, behaviour records and calls of the game's
 * callbacks. Listen binds a player's events to the handlers, and a handler passes its arguments on
 * through Send or SendRevenue, Record or RecordRevenue, and Call, leaving out the steps that its
 * notification does not have. Call comes last in every handler, so the event and the record are
 * done before game code runs. Names, codes and switches are read from the public fields at the
 * moment of the notification, so a change to them counts from the next one.
 */
#include "ads/ad_notification_relay.h"

#include <functional>
#include <utility>

#include <fmt/format.h>

#include "common/events/log_event_reporter.h"
#include "platform/core/log.h"

namespace plinkora::ads {
namespace {

using common::EventParameters;
using Relay = AdNotificationRelay;
using Slots = AdCallbackSlots;

constexpr const char* kRewarded = "rewarded";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kBanner = "banner";

// The servers know each event by its own shape: some names carry the placement and some do not,
// and the unit is "unitId" in some and "unit_id" in others.
std::string Suffixed(const std::string& name, const std::string& placement) {
  // An empty name has to stay empty, because Send drops an event by that sign; with a suffix it
  // would go out as "_home". Otherwise "click" and "home" give "click_home", and an empty
  // placement still leaves the underscore: "click_".
  return name.empty() ? name : name + "_" + placement;
}

EventParameters Typed(const char* adType, const std::string& unit, const std::string& placement) {
  return {{"unitId", unit}, {"adType", adType}, {"placement", placement}};
}

// Only the interstitial's dismissed, shown and completed events take this shape, which leaves out
// the ad type.
EventParameters Untyped(const std::string& unit, const std::string& placement) {
  return {{"unit_id", unit}, {"placement", placement}};
}

}  // namespace

// Args is deduced from the event and from the handler and must come out the same, so a handler
// whose parameters differ from the event's does not compile. The bound handler holds a bare
// pointer to the relay and must not be called after the relay is gone.
template <class... Args>
void Relay::Bind(Event<Args...>& notification, void (Relay::*handler)(Args...)) {
  notification.Subscribe(*this, std::bind_front(handler, this));
}

// The game's failure must not keep the strategy, which hears the player next, from loading an ad.
template <class Slot, class... Args>
void Relay::Call(Slot Slots::*slot, const char* what, const Args&... args) {
  // Raise runs game code, which may throw anything, so the catch takes every type and not just
  // std::exception.
  try {
    (TavoroAdPlayingCallbacks::Instance().slots_.*slot).Raise(args...);
  } catch (...) {
    // The text in what completes the message, as in "On banner loaded callback error:". The
    // exception can be fetched like this only while the catch block is running.
    Logger().LogError("[TavoroAdPlaying] On {0} callback error:{1}", what,
                      Describe(std::current_exception()));
  }
}

// There are two ways to silence events: the switch stops them all, an empty name stops just that
// one.
void Relay::Send(Text name, EventParameters parameters) const {
  if (enableLogEvent && !name.empty())
    common::LogEventReporter::LogEvent(name, std::move(parameters));
}

void Relay::SendRevenue(Text name, Text adType, Text unit, Text label, float value,
                        Text placement) const {
  // Without a name for the amount's parameter, no revenue event goes out, whatever its own name
  // is. The behaviour record and the game's callback do not depend on this and still follow.
  if (eventNames.RevenuePaidEventParameterName.empty()) return;
  // The amount is sent as text with ten decimals and no exponent, so that tiny sums keep their
  // digits: 0.25 becomes "0.2500000000".
  Send(name, {{"unitId", unit},
              {"placement", placement},
              {"label", label},
              {"adType", adType},
              {"purchaseType", "ad"},
              {eventNames.RevenuePaidEventParameterName, fmt::format("{:.10f}", value)}});
}

void Relay::Record(Text code, int64_t value) const {
  // A missing record or an empty code is a normal setting here, and the behaviour is then quietly
  // left out.
  if (enableUserBehaviour && userBehaviourRecord && !code.empty()) {
    userBehaviourRecord->AddBehaviour(userId, code, value);
  }
}

// Writes two behaviours for one payment: a count of 1, and the amount in whole millionths. The
// cast cuts off the rest: 0.015625 is recorded as 15625, while 0.0000005 is recorded as 0 but
// still counts as one payment.
void Relay::RecordRevenue(Text timesCode, Text amountCode, float value) const {
  constexpr float kMillionthsPerUnit = 1'000'000.f;
  Record(timesCode, 1);
  Record(amountCode, static_cast<int64_t>(value * kMillionthsPerUnit));
}

// The relay keeps no reference to the player; the subscriptions are their only link. A failed load
// brings no placement and a failed show does, hence the handlers' different parameters.
void Relay::Listen(IRewardedVideoPlayer& player) {
  Bind(player.OnClicked, &Relay::RewardedVideoPlayerOnClickedInternal);
  Bind(player.OnLoadFailed, &Relay::RewardedVideoPlayerOnLoadFailedInternal);
  Bind(player.OnShowFailed, &Relay::RewardedVideoPlayerOnShowFailedInternal);
  Bind(player.OnLoaded, &Relay::RewardedVideoPlayerOnLoadedInternal);
  Bind(player.OnRevenuePaid, &Relay::RewardedVideoPlayerOnRevenuePaidInternal);
  Bind(player.OnClosed, &Relay::RewardedVideoPlayerOnClosedInternal);
  Bind(player.OnShown, &Relay::RewardedVideoPlayerOnShownInternal);
  Bind(player.OnCompleted, &Relay::RewardedVideoPlayerOnCompletedInternal);
}

// Of the three formats' clicks, only this one is also written to the behaviour record.
void Relay::RewardedVideoPlayerOnClickedInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.RewardedVideoClickedEventName, placement),
       Typed(kRewarded, unit, placement));
  Record(userBehaviourCodes.RewardedVideoClickedBehaviourCode, 1);
  Call(&Slots::RewardedVideoClickedHandler, "rewarded video clicked", unit, placement);
}

// Closing is neither logged nor recorded; it only reaches the game.
void Relay::RewardedVideoPlayerOnClosedInternal(Text unit, Text placement) {
  Call(&Slots::RewardedVideoClosedHandler, "rewarded video closed", unit, placement);
}

// Goes to the game alone, unlike the showing of an interstitial, which is logged too.
void Relay::RewardedVideoPlayerOnShownInternal(Text unit, Text placement) {
  Call(&Slots::RewardedVideoShownHandler, "rewarded video shown", unit, placement);
}

void Relay::RewardedVideoPlayerOnLoadedInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.RewardedVideoLoadedEventName, placement),
       Typed(kRewarded, unit, placement));
  Call(&Slots::RewardedVideoLoadedHandler, "rewarded video loaded", unit, placement);
}

// With no placement to append, the name is sent as it stands. The error text goes to the game but
// not into the event.
void Relay::RewardedVideoPlayerOnLoadFailedInternal(Text unit, Text error) {
  Send(eventNames.RewardedVideoLoadFailedEventName, {{"adType", kRewarded}, {"unitId", unit}});
  Call(&Slots::RewardedVideoFailedHandler, "rewarded video load failed", unit, error);
}

// Here too the event tells that the show failed, and only the game learns the error.
void Relay::RewardedVideoPlayerOnShowFailedInternal(Text unit, Text error, Text placement) {
  Send(Suffixed(eventNames.RewardedVideoShowFailedEventName, placement),
       Typed(kRewarded, unit, placement));
  Call(&Slots::RewardedVideoShowFailedHandler, "rewarded video failed to play", unit, error,
       placement);
}

// The log event and the record have separate switches, so either can be off while the other still
// gets the payment.
void Relay::RewardedVideoPlayerOnRevenuePaidInternal(Text unit, Text label, float value,
                                                     Text placement) {
  SendRevenue(eventNames.RewardedVideoRevenuePaidEventName, kRewarded, unit, label, value,
              placement);
  RecordRevenue(userBehaviourCodes.RewardedVideoRevenuePaidTimesCode,
                userBehaviourCodes.RewardedVideoRevenuePaidAmountCode, value);
  Call(&Slots::RewardedVideoRevenuePaidHandler, "rewarded video revenue paid", unit, label, value,
       placement);
}

// A completed video is logged, but it leaves no behaviour record.
void Relay::RewardedVideoPlayerOnCompletedInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.RewardedVideoCompletedEventName, placement),
       Typed(kRewarded, unit, placement));
  Call(&Slots::RewardedVideoCompletedHandler, "rewarded video completed", unit, placement);
}

// Interstitials announce a dismissal where rewarded videos announce a close, and their failed show
// goes to the handler called FailedToPlay.
void Relay::Listen(IInterstitialVideoPlayer& player) {
  Bind(player.OnClicked, &Relay::InterstitialVideoPlayerOnClickedInternal);
  Bind(player.OnLoadFailed, &Relay::InterstitialVideoPlayerOnLoadFailedInternal);
  Bind(player.OnShowFailed, &Relay::InterstitialVideoPlayerOnFailedToPlayInternal);
  Bind(player.OnLoaded, &Relay::InterstitialVideoPlayerOnLoadedInternal);
  Bind(player.OnRevenuePaid, &Relay::InterstitialVideoPlayerOnRevenuePaidInternal);
  Bind(player.OnDismissed, &Relay::InterstitialVideoPlayerOnDismissedInternal);
  Bind(player.OnShown, &Relay::InterstitialVideoPlayerOnShownInternal);
  Bind(player.OnCompleted, &Relay::InterstitialVideoPlayerOnCompletedInternal);
}

// The suffix must stay, since a failed show uses the same configured name without it. Even an
// empty placement adds an underscore, so the two names cannot coincide.
void Relay::InterstitialVideoPlayerOnDismissedInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.InterstitialVideoDismissedEventName, placement),
       Untyped(unit, placement));
  Call(&Slots::InterstitialVideoDismissedHandler, "interstitial video dismissed", unit, placement);
}

// The name goes out without a suffix, unlike that of a loaded rewarded video; the placement is
// found only among the parameters.
void Relay::InterstitialVideoPlayerOnLoadedInternal(Text unit, Text placement) {
  Send(eventNames.InterstitialVideoLoadedEventName, Typed(kInterstitial, unit, placement));
  Call(&Slots::InterstitialVideoLoadedHandler, "interstitial video loaded", unit, placement);
}

void Relay::InterstitialVideoPlayerOnLoadFailedInternal(Text unit, Text error) {
  Send(eventNames.InterstitialVideoLoadFailedEventName,
       {{"unitId", unit}, {"adType", kInterstitial}});
  Call(&Slots::InterstitialVideoLoadFailedHandler, "interstitial video load failed", unit, error);
}

void Relay::InterstitialVideoPlayerOnShownInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.InterstitialVideoShownEventName, placement), Untyped(unit, placement));
  Call(&Slots::InterstitialVideoShownHandler, "interstitial video shown", unit, placement);
}

// The parameters differ from a dismissal's as well: "unitId" and "adType" here, "unit_id" without
// a type there.
void Relay::InterstitialVideoPlayerOnFailedToPlayInternal(Text unit, Text error, Text placement) {
  // Under the name of a dismissal; the missing placement suffix tells the two apart.
  Send(eventNames.InterstitialVideoDismissedEventName, Typed(kInterstitial, unit, placement));
  Call(&Slots::InterstitialVideoShowFailedHandler, "interstitial video failed to play", unit, error,
       placement);
}

void Relay::InterstitialVideoPlayerOnClickedInternal(Text unit, Text placement) {
  Send(eventNames.InterstitialVideoClickedEventName, Typed(kInterstitial, unit, placement));
  Call(&Slots::InterstitialVideoClickedHandler, "interstitial video clicked", unit, placement);
}

// Same path as for rewarded videos, with the interstitial's own event name and behaviour codes.
void Relay::InterstitialVideoPlayerOnRevenuePaidInternal(Text unit, Text label, float value,
                                                         Text placement) {
  SendRevenue(eventNames.InterstitialVideoRevenuePaidEventName, kInterstitial, unit, label, value,
              placement);
  RecordRevenue(userBehaviourCodes.InterstitialVideoRevenuePaidTimesCode,
                userBehaviourCodes.InterstitialVideoRevenuePaidAmountCode, value);
  Call(&Slots::InterstitialVideoRevenuePaidHandler, "interstitial video revenue paid", unit, label,
       value, placement);
}

void Relay::InterstitialVideoPlayerOnCompletedInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.InterstitialVideoCompletedEventName, placement),
       Untyped(unit, placement));
  Call(&Slots::InterstitialVideoCompletedHandler, "interstitial video completed", unit, placement);
}

// Banners have only these four notifications bound: nothing is heard of their showing, closing or
// completion.
void Relay::Listen(IBannerPlayer& player) {
  Bind(player.OnClicked, &Relay::BannerPlayerOnClickedInternal);
  Bind(player.OnLoadFailed, &Relay::BannerPlayerOnLoadFailedInternal);
  Bind(player.OnLoaded, &Relay::BannerPlayerOnLoadedInternal);
  Bind(player.OnRevenuePaid, &Relay::BannerPlayerOnRevenuePaidInternal);
}

void Relay::BannerPlayerOnLoadedInternal(Text unit, Text placement) {
  Send(Suffixed(eventNames.BannerLoadedEventName, placement), Typed(kBanner, unit, placement));
  Call(&Slots::BannerLoadedHandler, "banner loaded", unit, placement);
}

// The error is passed to the game only; the event names just the unit and the type.
void Relay::BannerPlayerOnLoadFailedInternal(Text unit, Text error) {
  Send(eventNames.BannerLoadFailedEventName, {{"unitId", unit}, {"adType", kBanner}});
  Call(&Slots::BannerFailedHandler, "banner load failed", unit, error);
}

void Relay::BannerPlayerOnClickedInternal(Text unit, Text placement) {
  Send(eventNames.BannerClickedEventName, Typed(kBanner, unit, placement));
  Call(&Slots::BannerClickedHandler, "banner clicked", unit, placement);
}

// The amount's parameter name is shared by all three formats, so leaving it empty stops the
// banner's revenue event along with the others.
void Relay::BannerPlayerOnRevenuePaidInternal(Text unit, Text label, float value, Text placement) {
  SendRevenue(eventNames.BannerRevenuePaidEventName, kBanner, unit, label, value, placement);
  RecordRevenue(userBehaviourCodes.BannerRevenuePaidTimesCode,
                userBehaviourCodes.BannerRevenuePaidAmountCode, value);
  Call(&Slots::BannerRevenuePaidHandler, "banner revenue paid", unit, label, value, placement);
}

}  // namespace plinkora::ads
