#pragma once

#include "common/services/senbrel_behaviour_base.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"
#include "platform/scene/node.h"

namespace plinkora::backend {

class Tavoro;

// Ticks the timed tasks from a node that outlives every scene.
class TavoroGlobalBehaviour final : public common::SenbrelBehaviourBase {
 public:
  // Makes the node on first use.
  static TavoroGlobalBehaviour& Global();
  static Node& SceneObject() { return Global().node(); }

  template <class T>
  T& AddComponent() {
    return node().AddComponent<T>();
  }
  void Tick();

  // The client it serves.
  Handle<backend::Tavoro> Tavoro;

 private:
  void Start() override;
  Task<> RunTick();

  // Alive while a tick of the tasks is open, which may be for many frames.
  Lifetime isInTick_;
};

}  // namespace plinkora::backend
