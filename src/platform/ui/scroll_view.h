#pragma once

#include <array>
#include <optional>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Moves its content by drag, wheel and inertia. Content that is smaller than the viewport rests
// where its pivot says: with the pivot at its top, at the top.
class ScrollView : public Behaviour, public DragHandler, public ScrollHandler {
 public:
  Node& content() const { return *content_; }
  void SetDirections(bool horizontal, bool vertical);
  void SetMovement(ScrollMovement movement) { movement_ = movement; }

  // (0, 0) shows the content's lower left corner and (1, 1) its upper right.
  Vec2 normalizedPosition() const;
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition(0, x); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition(1, y); }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& /*event*/) override { grip_.reset(); }
  void OnScroll(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  // Raised with the normalised position late in every frame in which the content has moved.
  Event<Vec2> onValueChanged;

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The content's anchored positions that show its two ends along one axis. They are equal when
  // there is nothing to scroll, and `lowEnd` is never the smaller.
  struct Travel {
    float Clamp(float position) const { return std::clamp(position, highEnd, lowEnd); }

    float lowEnd;
    float highEnd;
    float viewSize;
  };

  Travel TravelAlong(int axis) const;
  Vec2 InContentParent(Vec2 screenPosition) const;
  void SetNormalizedPosition(int axis, float share);
  void MoveContent(int axis, float position);
  float Restrain(int axis, float position) const;
  void Coast(int axis, float seconds);

  Handle<Node> content_;
  Handle<Node> viewport_;
  std::array<bool, 2> scrolls_{false, true};
  ScrollMovement movement_ = ScrollMovement::Elastic;

  // During a drag, the content's position less the pointer's.
  std::optional<Vec2> grip_;
  Vec2 velocity_;
  Vec2 lastPosition_;
};

}  // namespace plinkora
