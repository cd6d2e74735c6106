#include "game/board/effects/click_button_scale.h"

#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

void ClickButtonScale::OnPointerDown(const PointerEvent& /*event*/) {
  ScaleTo(kPressedScale, kPressSeconds, Easing::InCubic);
}

void ClickButtonScale::OnPointerUp(const PointerEvent& /*event*/) {
  ScaleTo(1.f, kReleaseSeconds, Easing::OutCubic);
}

void ClickButtonScale::ScaleTo(float scale, float seconds, Easing easing) {
  if (!node().Get<Button>().interactable()) return;
  tween_.Kill();
  tween_ = Tween::Scale(node(), scale, seconds).Ease(easing);
  swollen_ = scale != 1.f;
}

// A button that is hidden while it is pressed never hears the release.
void ClickButtonScale::OnDisable() {
  if (!swollen_) return;
  swollen_ = false;
  tween_.Kill();
  node().SetLocalScale(1.f);
}

}  // namespace plinkora::game
