/*
 * Runs an id's callbacks through the function pointer stored beside them, which restores their
 * erased type. An unknown id or a logged VeGameException leaves the result empty; Dispose drops
 * every id.
 */
#include "framework/runtime/core/event_manager.h"

#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

EventManager& ModuleHub::Event() { return Get<EventManager>(); }

std::any EventManager::DispatchList(int id, const Arguments& arguments) {
  std::any result;
  if (const Entry* entry = mCenterPool.Find(id)) {
    QLogger::Guard<VeGameException>([&] { result = entry->call(entry->callbacks, arguments); });
  }
  return result;
}

void EventManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Dispose) mCenterPool.Clear();
}

}  // namespace plinkora::framework
