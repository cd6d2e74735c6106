#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

class Button : public Selectable, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
};

}  // namespace plinkora
