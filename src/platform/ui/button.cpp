#include "platform/ui/button.h"

namespace plinkora {

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable()) onClick.Raise();
}

}  // namespace plinkora
