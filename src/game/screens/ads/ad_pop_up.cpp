/*
 * Runs the controls of a rewarded-video offer from opening to outcome. Show puts them in their
 * starting state and, if NeedCheckAdState is set, starts a poll that swaps the ad button for the
 * loading sign. A click leads to PlayVideo, which withdraws the controls, raises awaitingVideo_
 * and hands over to RVCtr. The ad callbacks lower that flag again: a closed video goes on to
 * ClickADCallBack, a failed one brings the controls back. ADBtn has to be set before Show, since
 * OfferControls uses it directly.
 */
#include "game/screens/ads/ad_pop_up.h"

#include <utility>

#include "ads/tavoro_ad_playing_callbacks.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/ads/rv_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace plinkora::game {
namespace {

constexpr float kPollSeconds = 1.f;
constexpr float kNoThanksDelaySeconds = 1.5f;
constexpr float kNoThanksFadeSeconds = 1.f;
constexpr float kSpinnerDegreesPerFrame = 1.f;
constexpr std::string_view kCheckADState = "CheckADState";
constexpr std::string_view kShowNoThanks = "ShowNoThanks";
constexpr std::string_view kShowNoThanksImage = "ShowNoThanks_Img";

void SayNoVideo() { TipCtr::Instance().DoGameTip("AD is loading..."); }

void Offer(Button& button, bool offered) {
  button.node().SetActive(offered);
  button.SetInteractable(offered);
}

template <class Visit>
void ForEachGraphic(const Node& node, Visit visit) {
  for (Graphic* graphic : node.GetComponents<Graphic>()) visit(*graphic);
  for (const auto& child : node.children()) ForEachGraphic(*child, visit);
}

void SetOpacity(const Node& control, float alpha) {
  ForEachGraphic(control, [alpha](Graphic& graphic) {
    // A fade still running would go on writing its own alpha over the one set here.
    Tween::KillAll(graphic);
    graphic.SetAlpha(alpha);
  });
}

void FadeIn(Node& control) {
  control.SetActive(true);
  ForEachGraphic(control,
                 [](Graphic& graphic) { Tween::Fade(graphic, 1.f, kNoThanksFadeSeconds); });
}

}  // namespace

void ADPopUp::InitPanelComponents() {
  auto& callbacks = ads::TavoroAdPlayingCallbacks::Instance();
  callbacks.OnRewardedVideoClosed.Resubscribe(
      *this, [this](const std::string& adUnit, const std::string& placement) {
        OnVideoClosed(adUnit, placement);
      });
  // The failure report is not matched by placement, so the flag decides: a popup that started no
  // video ignores it.
  callbacks.OnRewardedVideoShowFailed.Resubscribe(*this, [this](const auto&...) {
    if (std::exchange(awaitingVideo_, false)) OnVideoFailed();
  });
  PopUpBase::InitPanelComponents();
}

void ADPopUp::InitEventListener() {
  if (ADBtn) SetEventListener(*ADBtn, [this] { ClickADBtn(); });
  if (NoThanks) SetEventListener(NoThanks->Get<Button>(), [this] { ClickNoThanks(); });
  if (ADChoose) {
    ADChoose->Get<Toggle>().onValueChanged.Subscribe(*this,
                                                     [this](bool on) { ADChooseChanged(on); });
  }
}

void ADPopUp::Show() {
  PopUpBase::Show();
  LoggerCtr::LogEvent("ad_open_video_" + videoPlacement());
  OfferControls();
}

void ADPopUp::Hide() {
  PopUpBase::Hide();
  CancelInvoke(kCheckADState);
}

void ADPopUp::OnUpdate() {
  if (!ADLoading || !ADLoading->activeSelf()) return;
  Node& spinner = ADLoading->At("Juhua");
  spinner.SetLocalRotation(spinner.localRotation() + kSpinnerDegreesPerFrame);
}

void ADPopUp::OfferControls() {
  ADBtn->SetInteractable(true);
  if (NoThanks) {
    Offer(NoThanks->Get<Button>(), true);
    SetOpacity(*NoThanks, 1.f);
  }
  if (NeedCheckAdState) {
    CancelInvoke(kCheckADState);
    InvokeRepeating(kCheckADState, 0.f, kPollSeconds, [this] { CheckADState(); });
  } else {
    ADBtn->node().SetActive(true);
  }
  // Comes last because it overrides the states set above: the offer opens on "watch", with the ad
  // button shown and NoThanks hidden. Both are set directly, without relying on the toggle to
  // report a change.
  if (ADChoose) {
    ADChoose->SetActive(true);
    ADChoose->Get<Toggle>().SetIsOn(true);
    ADBtn->node().SetActive(true);
    if (NoThanks) NoThanks->SetActive(false);
  }
}

void ADPopUp::WithdrawControls() {
  Offer(*ADBtn, false);
  if (NoThanks) Offer(NoThanks->Get<Button>(), false);
  if (ADChoose) ADChoose->SetActive(false);
  // Left running, the poll could bring the ad button back during the video, and a pending fade
  // could do the same for NoThanks.
  CancelInvoke(kCheckADState);
  CancelNoThanksEffect();
}

void ADPopUp::CheckADState() {
  const bool available = RVCtr::CanPlay(videoPlacement()) && !GameCtr::IsBanned();
  Offer(*ADBtn, available && ShowADBtn);
  // The sign and the button exclude each other; with ShowADBtn off, both stay hidden.
  if (ADLoading) ADLoading->SetActive(!available && ShowADBtn);
}

void ADPopUp::ClickADBtn() {
  if (GameCtr::IsBanned()) {
    TipCtr::Instance().DoGameTip(LangCtr::Instance().Message.ADLoading);
  } else {
    PlayVideo();
  }
}

void ADPopUp::PlayVideo() {
  // Asked before anything changes: PlayVideoAD returns silently when it can't play, which would
  // leave the controls withdrawn with no report to restore them.
  if (!RVCtr::CanPlay(videoPlacement())) {
    SayNoVideo();
    return;
  }
  WithdrawControls();
  // Raised before the call, so that a report arriving during it is already counted.
  awaitingVideo_ = true;
  RVCtr::Instance().PlayVideoAD(videoPlacement());
}

// A report that is repeated, or that follows a failure, must not pay.
void ADPopUp::OnVideoClosed(const std::string& adUnit, const std::string& placement) {
  // For its own placement the first report lowers the flag and passes, and a second finds it
  // lowered and stops. Other placements pass without touching the flag.
  if (placement == videoPlacement() && !std::exchange(awaitingVideo_, false)) return;
  ClickADCallBack(adUnit, placement);
}

void ADPopUp::ClickADCallBack(const std::string& /*adUnit*/, const std::string& placeMent) {
  if (placeMent != videoPlacement()) return;
  // A watched video starts the interstitial cool-down too, so PlayFullAD declines while it lasts.
  IVCtr::Instance().IsFullCoolTime = true;
  GameCtr::Instance().SetFullTimer();
  LoggerCtr::LogEvent("ad_success_video_" + placeMent);
  NumberBoardPop::Registered().ResetShootCube();
  DeemMissionCtr::Instance().CheckIsMissionComplete(true);
}

void ADPopUp::OnVideoFailed() {
  SayNoVideo();
  OfferControls();
}

void ADPopUp::ClickNoThanks() {
  IVCtr::Instance().CheckFullADByCloseAD();
  HidePanel();
}

// Call this after Show, which makes NoThanks visible and opaque again. The control starts to
// appear after 1.5 seconds and is opaque a second later, 2.5 seconds in all. With neither a Text
// nor an Image on its own node, it is left as it was.
void ADPopUp::NoThanksEffect() {
  if (!NoThanks) return;
  CancelNoThanksEffect();
  if (NoThanks->GetComponent<Text>()) {
    Invoke(kShowNoThanks, kNoThanksDelaySeconds, [this] { ShowNoThanks(); });
  } else if (NoThanks->GetComponent<Image>()) {
    Invoke(kShowNoThanksImage, kNoThanksDelaySeconds, [this] { ShowNoThanks_Img(); });
  } else {
    return;
  }
  SetOpacity(*NoThanks, 0.f);
  NoThanks->SetActive(false);
}

void ADPopUp::CancelNoThanksEffect() {
  CancelInvoke(kShowNoThanks);
  CancelInvoke(kShowNoThanksImage);
}

void ADPopUp::ShowNoThanks() { FadeIn(*NoThanks); }

void ADPopUp::ShowNoThanks_Img() { FadeIn(*NoThanks); }

void ADPopUp::ADChooseChanged(bool state) {
  if (!ADBtn || !NoThanks) return;
  ADBtn->node().SetActive(state);
  NoThanks->SetActive(!state);
}

}  // namespace plinkora::game
