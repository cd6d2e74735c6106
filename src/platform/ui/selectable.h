#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora {

// The base of the controls. It makes its node's graphic, if there is one, a raycast target.
class Selectable : public Behaviour, public PressHandler {
 public:
  // One that is not still catches the pointer, but does nothing.
  bool interactable() const;
  void SetInteractable(bool interactable);
};

}  // namespace plinkora
