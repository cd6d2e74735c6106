#include "platform/core/routines.h"

#include <algorithm>

namespace plinkora {

RoutineId Routines::Keep(Task<> task) {
  std::erase_if(running_, [](const auto& each) { return each.second.done(); });
  const auto id = static_cast<RoutineId>(++lastId_);
  running_.emplace_back(id, std::move(task));
  return id;
}

// Ending a task runs the destructors of its locals, which may come back here; so both forms take
// the tasks out of the list before they drop them.
void Routines::Stop(RoutineId id) {
  const auto found = std::ranges::find(running_, id, [](const auto& each) { return each.first; });
  if (found == running_.end()) return;
  const Task<> stopped = std::move(found->second);
  running_.erase(found);
}

void Routines::StopAll() { const auto stopped = std::exchange(running_, {}); }

bool Routines::IsRunning(RoutineId id) const {
  return std::ranges::any_of(
      running_, [id](const auto& each) { return each.first == id && !each.second.done(); });
}

}  // namespace plinkora
