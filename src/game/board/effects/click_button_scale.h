#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora::game {

// Swells the button on its node while it is pressed.
class ClickButtonScale : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnDisable() override;
  void ScaleTo(float scale, float seconds, Easing easing);

  Tween tween_;
  bool swollen_ = false;
};

}  // namespace plinkora::game
