#include "backend/tavoro_global_behaviour.h"

#include "common/tasks/times_task_manager.h"
#include "platform/core/engine_owned.h"
#include "platform/scene/world.h"

namespace plinkora::backend {
namespace {

constexpr float kTickSeconds = 0.02f;

}  // namespace

TavoroGlobalBehaviour& TavoroGlobalBehaviour::Global() {
  auto& global = EngineOwned<Handle<TavoroGlobalBehaviour>>();
  if (!global) {
    Node& node = Node::Create("TavoroGlobalBehaviour");
    World::Instance().KeepAcrossScenes(node);
    global = node.AddComponent<TavoroGlobalBehaviour>();
  }
  return *global;
}

void TavoroGlobalBehaviour::Start() {
  InvokeRepeating("Tick", 0.f, kTickSeconds, [this] { Tick(); });
}

void TavoroGlobalBehaviour::Tick() { StartRoutine(common::TimesTaskManager::Tick()); }

}  // namespace plinkora::backend
