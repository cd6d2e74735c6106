#pragma once

#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// Raised with the listener's node and its `mData`.
using NodeEvent = Event<Node&, int>;

// Gives a listener the forms of `Get` that take a component and a payload. The listener itself may
// hide `Attach` to prepare the node.
template <class Listener>
class Attachable {
 public:
  // The node's listener, added if it has none.
  static Listener& Get(Node& node) { return Listener::Attach(node); }
  static Listener& Get(const Component& component) { return Get(component.node()); }

  // Only for a listener that has an `mData`.
  static Listener& Get(Node& node, int data) {
    Listener& listener = Get(node);
    listener.mData = data;
    return listener;
  }
  static Listener& Get(const Component& component, int data) { return Get(component.node(), data); }

 protected:
  static Listener& Attach(Node& node) { return node.GetOrAddComponent<Listener>(); }
};

// Remembers the last click, in real time, so that a paused game still tells clicks apart.
class ClickTime {
 public:
  bool IsWithin(double seconds) const {
    return IsDue(Clock::Instance().realTime(), last_ + seconds);
  }
  void Mark() { last_ = Clock::Instance().realTime(); }
  // False for a click that follows the last accepted one too closely.
  bool Accept(double gapSeconds) {
    if (IsWithin(gapSeconds)) return false;
    Mark();
    return true;
  }

 private:
  double last_ = 0.0;
};

}  // namespace plinkora::framework
