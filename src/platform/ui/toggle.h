#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

// A switch that each click flips.
class Toggle : public Selectable, public ClickHandler {
 public:
  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  Event<bool> onValueChanged;

 protected:
  void Awake() override;

 private:
  bool isOn_ = false;
  Handle<Node> checkmark_;
};

}  // namespace plinkora
