/*
 * Keeps the live tasks in one list, sorted by priority, and walks it at every update. New and
 * waiting tasks are asked to start, running ones get their frame, and ended ones go back to the
 * pool. A cancelled task stays in the list until the walk reaches it or the module is disposed of.
 */
#include "framework/runtime/core/task_manager.h"

#include <utility>

#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

TaskManager& ModuleHub::Task() { return Get<TaskManager>(); }

bool TaskManager::Cancel(int taskId) {
  for (const auto& task : mRunningTasks) {
    if (task->taskId() != taskId) continue;
    task->CancelTask();
    return true;
  }
  return false;
}

bool TaskManager::Cancel(const TaskBase* task) {
  if (task == nullptr) QLogger::ToEx("Task Is Invalid.");
  return Cancel(task->taskId());
}

void TaskManager::CancelAll() {
  for (const auto& task : mRunningTasks) task->CancelTask();
}

void TaskManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) {
    ModuleHub::Mono().update.Subscribe(*this, [this] { Tick(); });
    return;
  }
  ModuleHub::Mono().update.Unsubscribe(*this);
  CancelAll();
  while (const auto node = mRunningTasks.first()) Recycle(node);
  mSerial = 0;
}

void TaskManager::Enlist(const std::shared_ptr<TaskBase>& task, TaskPriority priority) {
  task->Initialize(++mSerial, priority);
  // Passing equal priorities keeps the order of creation. With a high and a default task listed, a
  // new middle one goes between them.
  auto lower = mRunningTasks.first();
  while (lower && lower.value()->priority() >= priority) lower = lower.Next();
  if (lower) {
    mRunningTasks.AddBefore(lower, task);
  } else {
    mRunningTasks.AddLast(task);
  }
}

void TaskManager::Tick() {
  for (auto node = mRunningTasks.first(); node;) {
    const auto task = node.value();
    if (task->status() == TaskStatus::Create || task->status() == TaskStatus::Wait) {
      task->StartTask();
    }
    // Taken before RunTask, so a task that finishes in its update is recycled one tick later.
    const TaskStatus status = task->status();
    if (status == TaskStatus::Running) task->RunTask();
    // The task may have reset the framework, which empties the list.
    if (node.list() == nullptr) return;

    // The step comes after the run, to see tasks added behind this one, and before Recycle removes
    // the node.
    const auto visited = std::exchange(node, node.Next());
    if (status != TaskStatus::Running && status != TaskStatus::Wait) Recycle(visited);
  }
}

void TaskManager::Recycle(TaskList::Node node) {
  auto task = node.value();
  mRunningTasks.Remove(node);
  ReferencePool::Release(std::move(task));
}

}  // namespace plinkora::framework
