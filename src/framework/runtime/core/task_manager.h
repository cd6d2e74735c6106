#pragma once

#include <concepts>
#include <memory>

#include "framework/runtime/collections/cus_linked_list.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/task_base.h"

namespace plinkora::framework {

// Starts and updates tasks every frame, the higher priorities first and equal ones in order of
// creation, and recycles those that have ended. Main thread only.
class TaskManager final : public VeGameModule {
 public:
  // The task starts at the next tick, so the caller can still give it data and callbacks.
  template <std::derived_from<TaskBase> T>
  T& Create(TaskPriority priority = TaskPriority::DefaultPriority) {
    const auto task = ReferencePool::Get<T>();
    Enlist(task, priority);
    return *task;
  }

  // False when there is no such task, or none any more. A null pointer throws a VeGameException.
  bool Cancel(int taskId);
  bool Cancel(const Handle<TaskBase>& task) { return task && Cancel(task->taskId()); }
  bool Cancel(const TaskBase* task);
  void CancelAll();

  void OnEvent(ModuleState state) override;

 private:
  using TaskList = CusLinkedList<std::shared_ptr<TaskBase>>;

  void Enlist(const std::shared_ptr<TaskBase>& task, TaskPriority priority);
  void Tick();
  void Recycle(TaskList::Node node);

  TaskList mRunningTasks;
  int mSerial = 0;
};

}  // namespace plinkora::framework
