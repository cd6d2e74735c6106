/*
 * Plays the part of an ad service inside the app, with a card on screen as the ad. Load marks a
 * unit as ready or reports that there is no ad, depending on the mode; Show uses up that readiness
 * and opens the card or reports a failure. The results are posted to the scheduler rather than
 * raised inside the call. Requests are also noted in `calls_`.
 */
#include "platform/plugins/ad_mediation_stand_in.h"

#include <array>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/scheduler.h"
#include "platform/io/app_settings.h"
#include "platform/io/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace plinkora {
namespace {

constexpr float kRewardedSeconds = 2.f;
constexpr const char* kNetworkName = "stand-in";

// The names stand in the order of the Format enum, which picks one by index.
const char* NameOf(AdMediation::Format format) {
  return std::array{"rewarded", "interstitial", "banner"}.at(static_cast<size_t>(format));
}

// The wait runs on real time because OpenCard holds game time for the card.
Task<> OfferCloseAfterVideo(Handle<Node> card) {
  card->At("Close").SetActive(false);
  card->At("Playing").SetActive(true);
  auto video = WaitForRealSeconds(kRewardedSeconds);
  co_await video;
  card->At("Close").SetActive(true);
  card->At("Playing").SetActive(false);
}

}  // namespace

// The setting is cast straight to Mode, so the three names must stay in the enum's order.
AdMediationStandIn::AdMediationStandIn()
    : mode(static_cast<Mode>(
          AppSettings::Instance().GetChoice("standIns.ads", {"fill", "no-fill", "fail-show"}))) {}

void AdMediationStandIn::SetSdkKey(const std::string& /*key*/) { calls_.Add("SetSdkKey"); }

void AdMediationStandIn::SetVerboseLogging(bool verbose) {
  calls_.Add(fmt::format("SetVerboseLogging {}", verbose));
}

void AdMediationStandIn::Initialize() {
  calls_.Add("Initialize");
  Scheduler::Instance().Post(*this, [this] { onInitialized.Raise(); });
}

void AdMediationStandIn::Load(Format format, const std::string& unitId) {
  calls_.Add(fmt::format("Load {} {}", NameOf(format), unitId));
  const Unit unit(format, unitId);
  // A unit already loading is left alone: two Loads in a row give one notification.
  if (!loading_.insert(unit).second) return;
  Scheduler::Instance().Post(*this, [this, unit] { FinishLoad(unit); });
}

void AdMediationStandIn::FinishLoad(const Unit& unit) {
  // Cleared before an event is raised, so a handler may call Load again for the same unit.
  // Readiness is likewise set before onLoaded, so that its handler can call Show at once.
  loading_.erase(unit);
  const Notifications& notifications = NotificationsOf(unit.first);
  const Ad ad{.unitId = unit.second, .networkName = kNetworkName};
  if (mode == Mode::NoFill) {
    notifications.onLoadFailed.Raise(ad, {"NoFill", "The stand-in is set to have no ads", ""});
    return;
  }
  ready_.insert(unit);
  notifications.onLoaded.Raise(ad);
}

bool AdMediationStandIn::IsReady(Format format, const std::string& unitId) const {
  return ready_.contains({format, unitId});
}

void AdMediationStandIn::Show(Format format, const std::string& unitId,
                              const std::string& placement) {
  calls_.Add(fmt::format("Show {} {} {}", NameOf(format), unitId, placement));
  const Ad ad{.unitId = unitId, .placement = placement, .networkName = kNetworkName};
  // The ad is used up even when it then fails to show, so the unit needs another Load.
  const bool wasReady = ready_.erase({format, unitId}) > 0;
  if (wasReady && !card_ && mode != Mode::FailShow) return OpenCard(format, ad);

  Scheduler::Instance().Post(*this, [this, format, ad] {
    NotificationsOf(format).onDisplayFailed.Raise(ad,
                                                  {"DisplayFailed", "No ad could be shown", ""});
  });
}

void AdMediationStandIn::OpenCard(Format format, const Ad& ad) {
  card_ = Resources::Instance().Instantiate("StandIns/Ad");
  World::Instance().KeepAcrossScenes(*card_);
  Clock::Instance().HoldGameTime(*card_);
  if (format == Format::Rewarded) routines_.Start(OfferCloseAfterVideo(card_));

  const Notifications& notifications = NotificationsOf(format);
  RaiseLater(notifications.onDisplayed, ad);
  RaiseLater(notifications.onRevenuePaid, ad);
  card_->At<Button>("Picture").onClick.Subscribe(
      *this, [this, &notifications, ad] { RaiseLater(notifications.onClicked, ad); });
  // The card stays to the end of the frame, so the release that closed it cannot reach the board.
  card_->At<Button>("Close").onClick.Subscribe(*this, [this, &notifications, ad] {
    card_->Destroy();
    RaiseLater(notifications.onHidden, ad);
  });
}

// Nothing in the game makes room for a banner, so the stand-in loads one and draws nothing.
void AdMediationStandIn::CreateBanner(const std::string& unitId, Position position) {
  calls_.Add(fmt::format("CreateBanner {} {}", unitId, static_cast<int>(position)));
  Load(Format::Banner, unitId);
}

// The event is held by reference, which works because it lives in this object; the ad is copied,
// since the caller's may be gone by then.
void AdMediationStandIn::RaiseLater(const Event<const Ad&>& notification, const Ad& ad) {
  Scheduler::Instance().Post(*this, [&notification, ad] { notification.Raise(ad); });
}

}  // namespace plinkora
