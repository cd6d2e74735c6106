#pragma once

#include <memory>

#include "platform/core/handle.h"

namespace plinkora {

class Fields;
class Node;

// A part of a node: what it looks like or how it answers input. One that acts over time derives
// from Behaviour. A component is default-constructed and must not use its node before Awake.
class Component : public Owner {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  virtual ~Component() = default;

  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on a node that is active in the hierarchy.
  bool activeAndEnabled() const { return live_; }

  // Takes the component off its node at the end of the frame.
  void Destroy();

  // Lists the members that a template may set and that a clone copies. An override calls its
  // base's first.
  virtual void DeclareFields(Fields& fields);

 protected:
  // Once, when the node is first active in the hierarchy, enabled or not. The whole template or
  // clone has been built by then. Parents wake before children, siblings in order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Only if it ever woke. The node and its children are still whole.
  virtual void OnDestroy() {}

 private:
  friend class Behaviour;
  friend class Node;
  friend class World;

  // Brings the hooks in step with the enabled flag and the node's activity.
  void Sync();
  void Shutdown();
  virtual void JoinFrameLoop() {}
  virtual void StopWithNode() {}

  Node* node_ = nullptr;
  Factory factory_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool shutDown_ = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace plinkora
