#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/behaviour.h"

namespace plinkora::game {

// The balloon of coins: it slides in, waits half a minute to be tapped, and drifts away.
class Bollon : public Behaviour {
 public:
  void ShowEffect();
  // These two only switch the balloon on and off.
  void Show();
  void Hide();
  // The popup that a tap opened has closed.
  void ShowPanelEnd(bool taken);

  // From ShowEffect until it is taken or has drifted out.
  bool IsShow = false;

 private:
  void Awake() override;
  void Start() override;

  void OnClick();
  void StartCountdown();
  void CheckHide();
  void HideEffect();
  void Retire();
  void SetFinger(bool shown);

  // Seconds left.
  int showEndTime_ = 0;
  Node* ball_ = nullptr;
  Node* aimBall_ = nullptr;
  Tween move_;
};

}  // namespace plinkora::game
