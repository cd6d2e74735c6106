#pragma once

#include <vector>

#include "platform/ui/pointer_handler.h"

namespace plinkora {

// Turns each frame's input into pointer events, and keeps the keyboard focus.
class EventSystem {
 public:
  static EventSystem& Instance();

  // Every node with a raycast target under a window position, topmost first.
  std::vector<Node*> RaycastAll(Vec2 screenPosition) const;
  bool IsPointerOverUi() const;
  // An input field has the focus, so keys are text and not commands.
  bool IsTyping() const;

  // A step of the frame.
  void ProcessInput();
};

}  // namespace plinkora
