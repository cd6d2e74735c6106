/*
 * Offers a second chance against a countdown. Opening the popup resets the count, draws it and
 * starts a tick that repeats each second; a tick that finds the count at zero closes the offer and
 * shows the result. The ticks stop while a video is awaited and resume with the seconds left if it
 * fails. The callback for this popup's own placement starts the board's try-again effect and
 * closes the popup.
 */
#include "game/screens/rewards/continue_pop.h"

#include <fmt/format.h>

#include "game/board/rules/number_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/tables/game_config.h"
#include "game/screens/ads/iv_ctr.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace plinkora::game {
namespace {

constexpr float kTickSeconds = 1.f;
constexpr std::string_view kTick = "InvokeShowTime";

}  // namespace

void ContinuePop::InitPanelComponents() {
  ADBtn = &node().At<Button>("PlayAgain");
  NoThanks = &node().At("Nothanks");
  NeedCheckAdState = false;
  ADPopUp::InitPanelComponents();
}

void ContinuePop::InitEventListener() {
  ADPopUp::InitEventListener();
  SetEventListener("TimeClick", [this] { ClickTime(); });
}

void ContinuePop::Show() {
  ADPopUp::Show();
  timeLeft = kOfferSeconds;
  ShowTime();
  const GameLang& message = LangCtr::Instance().Message;
  SetText("PlayAgain/Text", message.Continue);
  SetText("Nothanks/Name", message.GiveUp);
  SetText("Message", fmt::format("{}{}{}", message.TryAgain.at(0),
                                 GameConfig::Instance().ReviveRaws, message.TryAgain.at(1)));
  StartClock();
  NoThanksEffect();
}

void ContinuePop::Hide() {
  StopClock();
  ADPopUp::Hide();
}

void ContinuePop::StartClock() {
  // Cancelling first keeps a single repeating call alive, with its next tick a full second away.
  StopClock();
  InvokeRepeating(kTick, kTickSeconds, kTickSeconds, [this] { InvokeShowTime(); });
}

void ContinuePop::StopClock() { CancelInvoke(kTick); }

void ContinuePop::ShowTime() {
  // Without this, the previous second's tween could go on moving the same ring against the new
  // one.
  timeTweener.Kill();
  SetText("Clock/Time", std::to_string(timeLeft));
  Image& ring = node().At<Image>("Clock/BG");
  ring.SetFillAmount(1.f);
  timeTweener =
      Tween::Value(ring, 1.f, 0.f, kTickSeconds, [&ring](float fill) { ring.SetFillAmount(fill); });
}

void ContinuePop::InvokeShowTime() {
  // Zero stays on display for a second of its own: untouched, the clock shows 10 at once and 0
  // after ten seconds, and the result comes with the eleventh tick.
  if (timeLeft <= 0) {
    ShowResultPanel();
    return;
  }
  --timeLeft;
  ShowTime();
}

void ContinuePop::ClickTime() {
  if (awaitingVideo()) return;
  // Restarting the clock keeps a regular tick from landing right after the tapped one. A tap at
  // zero ends the offer.
  StartClock();
  InvokeShowTime();
}

// The clock must not end the game behind the very video that saves it.
void ContinuePop::ClickADBtn() {
  ADPopUp::ClickADBtn();
  if (awaitingVideo()) StopClock();
}

void ContinuePop::OnVideoFailed() {
  ADPopUp::OnVideoFailed();
  ShowTime();
  StartClock();
}

void ContinuePop::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  if (placeMent != videoPlacement()) return;
  NumberCtr::Instance().ShowTryAgainEffect();
  HidePanel();
}

void ContinuePop::ClickNoThanks() {
  IVCtr::Instance().CheckFullADByCloseAD();
  ShowResultPanel();
}

void ContinuePop::ShowResultPanel() {
  HidePanel();
  NumberCtr::Instance().ShowResultPanel();
}

}  // namespace plinkora::game
