#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

class Toggle : public Selectable, public ClickHandler {
 public:
  bool isOn() const;
  // Raises onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;
};

}  // namespace plinkora
