#pragma once

#include <vector>

#include "platform/ui/pointer_handler.h"

namespace plinkora {

class Selectable;

// Turns each frame's input into pointer events, and keeps the keyboard focus.
class EventSystem {
 public:
  static EventSystem& Instance();

  // Every node with a raycast target under a window position, topmost first.
  std::vector<Node*> RaycastAll(Vec2 screenPosition) const;
  bool IsPointerOverUi() const;
  // An input field has the focus, so keys are text and not commands.
  bool IsTyping() const;

  // The control that hears the keyboard, or null. A press outside its node takes the focus away.
  Selectable* focus() const { return focus_.get(); }
  void SetFocus(Selectable* control);

  // A step of the frame.
  void ProcessInput();

 private:
  // What lies between a press and its release.
  struct Gesture {
    Vec2 pressPosition;
    Handle<Node> pressed;
    Handle<Node> clickable;
    Handle<Node> draggable;
    Handle<Node> collider;
    bool dragging = false;
  };

  PointerEvent DescribePointer() const;
  void DeliverKeystrokes();
  void Press();
  void Move();
  void BeginDrag(const PointerEvent& event);
  void Release();
  void Scroll();

  Gesture gesture_;
  Handle<Selectable> focus_;
};

}  // namespace plinkora
