#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora {

// A box around its node's origin that makes an object outside the UI pressable.
class Collider : public Component {
 public:
  // The node of the least deep collider that covers a world point, or null.
  static Node* NearestAt(Vec2 worldPoint);

  void DeclareFields(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Covers(Vec2 worldPoint) const;

  Vec2 size_{1.f, 1.f};
};

// A component beside a collider derives from this to hear the pointer. The UI does not shield it.
class ColliderHandler {
 public:
  virtual void OnColliderDown(const PointerEvent& event) = 0;
  // Goes to the node that was pressed, wherever the pointer is by then.
  virtual void OnColliderUp(const PointerEvent& event) = 0;

 protected:
  ~ColliderHandler() = default;
};

}  // namespace plinkora
