/*
 * Keeps the state and the checkmark's visibility together: clicks on an interactable toggle go
 * through SetIsOn, which notifies, while Awake shows the initial state without an event.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/fields.h"

namespace plinkora {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Comes before the event, so handlers already read the new state from isOn().
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (checkmark_) checkmark_->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable()) SetIsOn(!isOn_);
}

void Toggle::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Add("isOn", isOn_);
  fields.Add("checkmark", checkmark_);
}

void Toggle::Awake() {
  Selectable::Awake();
  SetIsOnWithoutNotify(isOn_);
}

}  // namespace plinkora
