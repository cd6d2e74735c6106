#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Moves its content by drag, wheel and inertia.
class ScrollView : public Behaviour, public DragHandler, public ScrollHandler {
 public:
  Node& content() const;
  void SetDirections(bool horizontal, bool vertical);
  void SetMovement(ScrollMovement movement);

  // (0, 0) shows the content's lower left corner and (1, 1) its upper right.
  Vec2 normalizedPosition() const;
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);
  void StopMovement();

  void OnScroll(const PointerEvent& event) override;

  // Raised with the normalised position late in every frame in which the content has moved.
  Event<Vec2> onValueChanged;
};

}  // namespace plinkora
