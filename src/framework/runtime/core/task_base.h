#pragma once

#include <cstdint>
#include <vector>

#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

enum class TaskStatus : uint8_t { Free, Create, Wait, Running, Finished };
enum class TaskPriority { DefaultPriority, MiddlePriority, HighPriority };

// One job that takes one or more frames, made and driven by the TaskManager. Tasks are pooled:
// whatever outlasts the present call holds one by Handle, which is empty once it is recycled.
//
// A VeGameException from a start or finish callback is logged; the hooks are not guarded.
class TaskBase : public IReference {
 public:
  using Callback = VeGameAction<TaskBase&>;

  // The first start and the repeats.
  static constexpr int kMaxStarts = 3;

  TaskStatus status() const { return status_; }
  // 0 while it is pooled.
  int taskId() const { return taskId_; }
  TaskPriority priority() const { return priority_; }

  // Replaces the start callback.
  TaskBase& OnStart(Callback callback);
  // Adds a finish callback. A cancelled task calls none.
  TaskBase& OnFinish(const Callback& callback);
  // Makes `parent` wait until this task has finished or been cancelled.
  TaskBase& SetParent(const Handle<TaskBase>& parent);

  // Waits instead while it has unfinished children.
  void StartTask();
  void RunTask() { TaskOnUpdate(); }
  // These two do nothing to a task that has ended. With no start left, a repeat finishes it.
  void FinishTask();
  void RepeatTask();
  void CancelTask();

  void Initialize(int id, TaskPriority priority);
  void SwitchStatus(TaskStatus status) { status_ = status; }
  void AddChildCount() { ++mChildCount; }
  void OnChildComplete(const TaskBase& /*child*/) { --mChildCount; }

  // An override calls its base's.
  void Born() override { Reset(); }
  void Clear() override { Reset(); }

 protected:
  TaskBase() = default;

  virtual void TaskOnCreate() {}
  virtual void TaskOnStart() {}
  // Every frame while it runs, the one in which it started included.
  virtual void TaskOnUpdate() {}
  virtual void TaskOnCancel() {}

 private:
  bool HasEnded() const { return status_ == TaskStatus::Free || status_ == TaskStatus::Finished; }
  void CallAction(const Callback& callback);
  void TellParents();
  void Reset();

  int mLeftCount = kMaxStarts;
  int mChildCount = 0;
  Callback mOnStartAction;
  Callback mOnFinishAction;
  std::vector<Handle<TaskBase>> waitingParents_;
  TaskStatus status_ = TaskStatus::Free;
  int taskId_ = 0;
  TaskPriority priority_ = TaskPriority::DefaultPriority;
};

// Finishes in the first frame in which its condition holds.
class ConditionalTask : public TaskBase {
 public:
  void Clear() override;

  VeGameFunc<bool, TaskBase&> finishCondition;

 protected:
  void TaskOnUpdate() override;
};

}  // namespace plinkora::framework
