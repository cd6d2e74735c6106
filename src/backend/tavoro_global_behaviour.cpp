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

// A task that waits on the network keeps the tick open, and the calls meanwhile have nothing to do.
void TavoroGlobalBehaviour::Tick() {
  if (isInTick_.expired()) StartRoutine(RunTick());
}

Task<> TavoroGlobalBehaviour::RunTick() {
  const Owner tick;
  isInTick_ = tick.lifetime();
  auto run = common::TimesTaskManager::Tick();
  co_await run;
}

}  // namespace plinkora::backend
