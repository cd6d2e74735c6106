#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace plinkora {

// This frame's mouse, first touch and keyboard. A press and its release never share a frame.
class Input {
 public:
  static Input& Instance();

  // In window pixels from the lower left corner.
  Vec2 pointerPosition() const;
  // Went down in this frame; is down; went up in this frame.
  bool pointerPressed() const;
  bool pointerHeld() const;
  bool pointerReleased() const;
  // Went down in this frame. Names are as on the key: "P", "Return", "Backspace", "Left".
  bool KeyPressed(std::string_view name) const;

  // What the host has seen, delivered from the next frame on and in this order.
  void QueuePointerMove(Vec2 position);
  void QueuePointerDown(Vec2 position);
  void QueuePointerUp(Vec2 position);
  void QueueScroll(Vec2 notches);
  void QueueKey(std::string name);
  // Typed or pasted.
  void QueueText(std::string text);

  // A step of the frame.
  void BeginFrame();
};

}  // namespace plinkora
