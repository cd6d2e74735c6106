/*
 * Runs the balloon through slide-in, countdown and drift, and ends in Retire, which asks the main
 * panel for the next one. A tap pauses the countdown while the popup is open, and ShowPanelEnd
 * either retires the balloon or lets the countdown go on.
 */
#include "game/board/effects/bollon.h"

#include <string_view>

#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kCountdownStep = "CheckHide";
constexpr int kWaitSeconds = 30;
constexpr Vec2 kSlideIn{-200.f, 0.f};
constexpr float kSlideSeconds = 0.8f;
constexpr float kDriftSeconds = 6.f;

}  // namespace

void Bollon::Awake() {
  ball_ = &node().At("balloon");
  aimBall_ = &node().At("aimBall");
}

void Bollon::Start() {
  ball_->Get<Button>().onClick.Subscribe(*this, [this] { OnClick(); });
}

void Bollon::Show() { ball_->SetActive(true); }

void Bollon::Hide() { ball_->SetActive(false); }

void Bollon::SetFinger(bool shown) { ball_->At("finger").SetActive(shown); }

void Bollon::ShowEffect() {
  // A drift left over from the last round would otherwise go on moving the balloon and retire it
  // at its end.
  move_.Kill();
  ball_->SetLocalPosition({});
  Show();
  showEndTime_ = kWaitSeconds;
  StartCountdown();
  IsShow = true;
  move_ = Tween::LocalMove(*ball_, kSlideIn, kSlideSeconds)
              .Ease(Easing::OutCubic)
              .OnComplete(*this, [this] { SetFinger(true); });
}

void Bollon::StartCountdown() {
  // Cancelled first, so that two timers never count the same seconds down twice as fast.
  CancelInvoke(kCountdownStep);
  InvokeRepeating(kCountdownStep, 1.f, 1.f, [this] { CheckHide(); });
}

void Bollon::CheckHide() {
  // The first tick comes after one second, so a start at 30 reaches 0 on the thirtieth tick.
  if (--showEndTime_ > 0) return;
  CancelInvoke(kCountdownStep);
  HideEffect();
}

void Bollon::HideEffect() {
  SetFinger(false);
  move_ = Tween::LocalMove(*ball_, aimBall_->localPosition(), kDriftSeconds)
              .Ease(Easing::InCubic)
              .OnComplete(*this, [this] { Retire(); });
}

void Bollon::OnClick() {
  SetFinger(false);
  UICtr::Instance().Show(GamePanel::BigCoinPop);
  CancelInvoke(kCountdownStep);
}

void Bollon::ShowPanelEnd(bool taken) {
  if (taken) {
    // Not taken, the balloon resumes with the seconds it had left. At 0 it is already drifting,
    // and the end of that tween retires it.
    Retire();
  } else if (showEndTime_ > 0) {
    StartCountdown();
  }
}

void Bollon::Retire() {
  IsShow = false;
  UICtr::Instance().GetMainPanel()->InvokeShowBall();
  Hide();
}

}  // namespace plinkora::game
