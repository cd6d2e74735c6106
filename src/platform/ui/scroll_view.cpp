#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

namespace plinkora {
namespace {

constexpr float kUnitsPerNotch = 90.f;
// The share of its speed that a fling keeps after one second.
constexpr float kInertia = 0.12f;
// How fast, per second, the measured speed follows the pointer's.
constexpr float kVelocityTracking = 18.f;
// The natural frequency of the spring at the ends, in radians a second.
constexpr float kSpringRate = 18.f;
// How much of a pull past the end shows at first.
constexpr float kStretchiness = 0.5f;
// Slower and nearer than this, the content stops, so that a list at rest is not redrawn.
constexpr float kRestSpeed = 8.f;
constexpr float kRestDistance = 0.1f;

// Grows ever more slowly with the pull, and never reaches the size of the view.
float Stretch(float pull, float viewSize) {
  const float give = pull * kStretchiness;
  return give * viewSize / (std::abs(give) + std::max(viewSize, 1.f));
}

// One exact step of a critically damped spring, so that a long frame cannot make it swing.
void Spring(float& offset, float& velocity, float seconds) {
  const float decay = std::exp(-kSpringRate * seconds);
  const float push = (velocity + kSpringRate * offset) * seconds;
  offset = (offset + push) * decay;
  velocity = (velocity - kSpringRate * push) * decay;
}

}  // namespace

constexpr auto EnumNames(ScrollMovement) {
  return std::array{EnumName{"unrestricted", ScrollMovement::Unrestricted},
                    EnumName{"elastic", ScrollMovement::Elastic},
                    EnumName{"clamped", ScrollMovement::Clamped}};
}

void ScrollView::SetDirections(bool horizontal, bool vertical) {
  scrolls_ = {horizontal, vertical};
}

Vec2 ScrollView::normalizedPosition() const {
  Vec2 shares;
  for (const int axis : {0, 1}) {
    const Travel travel = TravelAlong(axis);
    const float length = travel.lowEnd - travel.highEnd;
    if (length > 0.f) shares[axis] = (travel.lowEnd - content_->anchoredPosition()[axis]) / length;
  }
  return shares;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  grip_ = content_->anchoredPosition() - InContentParent(event.position);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!grip_) return;
  const Vec2 wanted = *grip_ + InContentParent(event.position);
  for (const int axis : {0, 1}) {
    if (scrolls_[axis]) MoveContent(axis, Restrain(axis, wanted[axis]));
  }
}

void ScrollView::OnScroll(const PointerEvent& event) {
  // Most mice have one wheel, which then serves a view that only scrolls sideways.
  Vec2 notches = event.scroll;
  if (!scrolls_[1]) notches.x -= notches.y;

  StopMovement();
  for (const int axis : {0, 1}) {
    if (!scrolls_[axis]) continue;
    const float wanted = content_->anchoredPosition()[axis] - notches[axis] * kUnitsPerNotch;
    const bool free = movement_ == ScrollMovement::Unrestricted;
    MoveContent(axis, free ? wanted : TravelAlong(axis).Clamp(wanted));
  }
}

void ScrollView::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("content", content_);
  fields.Add("viewport", viewport_);
  fields.Add("horizontal", scrolls_[0]);
  fields.Add("vertical", scrolls_[1]);
  fields.Add("movement", movement_);
}

void ScrollView::Awake() {
  // A drag may begin in the gaps between the rows too.
  auto* graphic = node().GetComponent<Graphic>();
  (graphic ? *graphic : node().AddComponent<HitArea>()).SetRaycastTarget(true);
  if (content_) lastPosition_ = content_->anchoredPosition();
}

void ScrollView::OnDisable() {
  grip_.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (!content_) return;
  const float seconds = Clock::Instance().realDeltaTime();
  if (!grip_) {
    for (const int axis : {0, 1}) {
      if (scrolls_[axis]) Coast(axis, seconds);
    }
  } else if (seconds > 0.f) {
    const Vec2 velocity = (content_->anchoredPosition() - lastPosition_) / seconds;
    velocity_ = Lerp(velocity, velocity_, std::exp(-kVelocityTracking * seconds));
  }

  if (content_->anchoredPosition() == lastPosition_) return;
  lastPosition_ = content_->anchoredPosition();
  onValueChanged.Raise(normalizedPosition());
}

ScrollView::Travel ScrollView::TravelAlong(int axis) const {
  const Node& parent = *content_->parent();
  Rect view = parent.rect();
  if (viewport_ && viewport_.get() != &parent) {
    view = (parent.LocalToWorld().Inverse() * viewport_->LocalToWorld()).Bounds(viewport_->rect());
  }

  // Worked out from the anchors and not from where the content is now: far down a long list, the
  // rounding of a large position would make the ends tremble.
  const RectLayout& layout = content_->layout();
  const float pivot = layout.pivot[axis];
  const float anchorShare = Lerp(layout.anchorMin[axis], layout.anchorMax[axis], pivot);
  const float anchor = parent.rect().min()[axis] + parent.size()[axis] * anchorShare;
  const float viewSize = view.size()[axis];
  const float size = std::max(content_->size()[axis] * content_->localScale()[axis], viewSize);
  const float flush = view.min()[axis] + viewSize * pivot - anchor;
  const float overflow = size - viewSize;
  return {.lowEnd = flush + overflow * pivot,
          .highEnd = flush - overflow * (1.f - pivot),
          .viewSize = viewSize};
}

Vec2 ScrollView::InContentParent(Vec2 screenPosition) const {
  const Vec2 world = Screen::Instance().ScreenToWorld(screenPosition);
  return content_->parent()->InverseTransformPoint(world);
}

void ScrollView::SetNormalizedPosition(int axis, float share) {
  // Rows added earlier in this frame count.
  UpdateLayouts();
  const Travel travel = TravelAlong(axis);
  MoveContent(axis, Lerp(travel.lowEnd, travel.highEnd, share));
  velocity_[axis] = 0.f;
}

void ScrollView::MoveContent(int axis, float position) {
  Vec2 moved = content_->anchoredPosition();
  if (moved[axis] == position) return;
  moved[axis] = position;
  content_->SetAnchoredPosition(moved);
}

float ScrollView::Restrain(int axis, float position) const {
  if (movement_ == ScrollMovement::Unrestricted) return position;
  const Travel travel = TravelAlong(axis);
  const float inside = travel.Clamp(position);
  if (movement_ == ScrollMovement::Clamped) return inside;
  return inside + Stretch(position - inside, travel.viewSize);
}

void ScrollView::Coast(int axis, float seconds) {
  float& velocity = velocity_[axis];
  const float position = content_->anchoredPosition()[axis];
  const Travel travel = TravelAlong(axis);
  float overshoot = position - travel.Clamp(position);

  if (movement_ == ScrollMovement::Elastic && overshoot != 0.f) {
    Spring(overshoot, velocity, seconds);
    const float sprung = travel.Clamp(position) + overshoot;
    const bool arrived = std::abs(overshoot) < kRestDistance || sprung == position;
    if (arrived) velocity = 0.f;
    MoveContent(axis, arrived ? travel.Clamp(position) : sprung);
    return;
  }

  velocity *= std::pow(kInertia, seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0.f;
  const float wanted = position + velocity * seconds;
  const float allowed = movement_ == ScrollMovement::Clamped ? travel.Clamp(wanted) : wanted;
  if (allowed != wanted) velocity = 0.f;
  MoveContent(axis, allowed);
}

}  // namespace plinkora
