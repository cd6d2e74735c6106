/*
 * Ties a control to the keyboard focus, which the event system holds for one control at a time, so
 * a control asks there whether it is focused.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/fields.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace plinkora {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) Unfocus();
}

bool Selectable::focused() const { return EventSystem::Instance().focus() == this; }

void Selectable::Focus() {
  if (interactable_ && activeAndEnabled()) EventSystem::Instance().SetFocus(this);
}

void Selectable::Unfocus() {
  // Only the holder gives the focus up, so disabling one control does not take it from another.
  if (focused()) EventSystem::Instance().SetFocus(nullptr);
}

void Selectable::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("interactable", interactable_);
}

void Selectable::Awake() {
  if (auto* graphic = node().GetComponent<Graphic>()) graphic->SetRaycastTarget(true);
}

}  // namespace plinkora
