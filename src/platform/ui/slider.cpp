/*
 * Keeps a value within its range, sets it from the pointer's place on the track and shows it
 * through the anchors of fill and handle. Pointer input goes through SetValue too.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/ui/screen.h"

namespace plinkora {
namespace {

void AnchorBetween(Node& node, float left, float right) {
  node.SetAnchors({left, node.layout().anchorMin.y}, {right, node.layout().anchorMax.y});
}

}  // namespace

void Slider::SetValue(float value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  Show();
  onValueChanged.Raise(value);
}

void Slider::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Add("min", min_);
  fields.Add("max", max_);
  fields.Add("value", value_);
  fields.Add("fill", fill_);
  fields.Add("handle", handle_);
}

void Slider::Awake() {
  Selectable::Awake();
  // A value read from the fields is brought into range here without raising onValueChanged.
  value_ = Clamp(value_);
  Show();
}

float Slider::Clamp(float value) const {
  // The ends may be given in either order, but std::clamp needs the lower one first.
  return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

void Slider::MoveTo(Vec2 screenPosition) {
  const Rect track = node().rect();
  if (!interactable() || track.width <= 0.f) return;
  const Vec2 point = node().InverseTransformPoint(Screen::Instance().ScreenToWorld(screenPosition));
  // With a range of 0 to 10 and a track from -100 to 100, a point at 50 gives 0.75 and so 7.5.
  SetValue(Lerp(min_, max_, (point.x - track.x) / track.width));
}

void Slider::Show() {
  const float share = max_ == min_ ? 0.f : (value_ - min_) / (max_ - min_);
  if (fill_) AnchorBetween(*fill_, 0.f, share);
  if (handle_) AnchorBetween(*handle_, share, share);
}

}  // namespace plinkora
