#pragma once

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/util/vec3.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// Copies of one template object. The template waits, inactive, far out of sight; idle copies wait
// inactive too, first in first out.
class SceneObjectPool {
 public:
  static constexpr Vec3 mMissingPos{20000.f, 20000.f, 20000.f};

  SceneObjectPool() = default;
  explicit SceneObjectPool(Node& original);

  // Parks the template and makes its pool.
  static SceneObjectPool Init(Node& original);

  // An idle copy, or a new one; active.
  Node* Get();
  void Return(Node& instance);
  // Destroys the idle copies; the template and the copies handed out stay.
  void ClearClone();

  Node* origin() const { return mOrigineGo.get(); }
  int idleCount() const { return mPool.Count(); }

 private:
  Handle<Node> mOrigineGo;
  Handle<Node> mParent;
  ExList<Handle<Node>> mPool;
};

}  // namespace plinkora::framework
