/*
 * Runs queued popup requests one at a time, in the order they were added. RunTask moves the front
 * of the queue into CurrentTask and opens its popup through UICtr. The task then counts as
 * running, and RunTask returns false, until FinishTask clears the flag.
 */
#include "game/screens/rewards/additive_work_ctr.h"

#include <utility>

#include "game/screens/registry/ui_ctr.h"
#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"

namespace plinkora::game {

AdditiveWorkCtr& AdditiveWorkCtr::Instance() { return EngineOwned<AdditiveWorkCtr>(); }

void AdditiveWorkCtr::AddTask(int kind, std::string value, std::string value2) {
  AllTask.push_back({kind, std::move(value), std::move(value2)});
}

bool AdditiveWorkCtr::RunTask() {
  if (!CanRun()) return false;
  CurrentTask = std::move(AllTask.front());
  AllTask.pop_front();
  CurrentTask->IsRun = true;
  DoRunTask();
  return true;
}

void AdditiveWorkCtr::FinishTask() {
  if (CurrentTask) CurrentTask->IsRun = false;
}

void AdditiveWorkCtr::DoRunTask() const {
  // The copy stays intact even if opening the popup leads to CurrentTask being replaced.
  const AdditiveTask task = *CurrentTask;
  if (task.TaskIndex != AdditiveTask::kShowPopup) return;
  const auto popup = static_cast<GamePanel>(ParseNumber<int>(task.TaskValue).value());
  if (task.TaskValue2.empty()) {
    UICtr::Instance().Show(popup);
  } else {
    UICtr::Instance().Show(popup, task.TaskValue2);
  }
}

}  // namespace plinkora::game
