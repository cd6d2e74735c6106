#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

// A value chosen from left to right across the node's rectangle. It anchors its fill and its
// handle to the value's share of their parents' width.
class Slider : public Selectable, public DragHandler {
 public:
  float value() const { return value_; }
  // Clamped to the range. Raises onValueChanged when the value changes.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
  void DeclareFields(Fields& fields) override;

  Event<float> onValueChanged;

 protected:
  void Awake() override;

 private:
  float Clamp(float value) const;
  void MoveTo(Vec2 screenPosition);
  void Show();

  float min_ = 0.f;
  float max_ = 1.f;
  float value_ = 0.f;
  Handle<Node> fill_;
  Handle<Node> handle_;
};

}  // namespace plinkora
