#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/node.h"

namespace plinkora {

// Positions are in window pixels from the lower left corner.
struct PointerEvent {
  Vec2 position;
  // Since the previous frame.
  Vec2 delta;
  Vec2 pressPosition;
  // Wheel notches; y is positive away from the user.
  Vec2 scroll;
  // The topmost node under the pointer.
  Handle<Node> hit;
  // The node being dragged, if any.
  Handle<Node> dragged;
};

// A component derives from these to hear the pointer. An event goes to the nearest node, from the
// one hit upward, that has an enabled handler of its kind, and there to every such handler. A press
// or drag that has begun always gets its end, even if input to the node has been blocked meanwhile.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Goes to the node that was pressed, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  // A press and a release on the same node, which no drag of another node came between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  // A drag has ended over this node.
  virtual void OnDrop(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class ScrollHandler {
 public:
  virtual void OnScroll(const PointerEvent& event) = 0;

 protected:
  ~ScrollHandler() = default;
};

}  // namespace plinkora
