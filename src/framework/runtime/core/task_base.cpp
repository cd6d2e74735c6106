/*
 * Takes a pooled job from its start to its end through a status that the manager's tick reads.
 * Linking a child raises its parent's count, and StartTask holds the parent back until that count
 * is zero again. Finish, cancel and reset all go through TellParents to lower it.
 */
#include "framework/runtime/core/task_base.h"

#include <utility>

#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

TaskBase& TaskBase::OnStart(Callback callback) {
  mOnStartAction = std::move(callback);
  return *this;
}

TaskBase& TaskBase::OnFinish(const Callback& callback) {
  mOnFinishAction += callback;
  return *this;
}

TaskBase& TaskBase::SetParent(const Handle<TaskBase>& parent) {
  if (!parent || HasEnded()) return *this;
  parent->AddChildCount();
  waitingParents_.push_back(parent);
  return *this;
}

void TaskBase::StartTask() {
  if (mChildCount > 0) {
    status_ = TaskStatus::Wait;
    return;
  }
  status_ = TaskStatus::Running;
  TaskOnStart();
  CallAction(mOnStartAction);
}

void TaskBase::FinishTask() {
  if (HasEnded()) return;
  status_ = TaskStatus::Finished;
  // Before the callbacks, so that one which throws cannot strand a parent.
  TellParents();
  CallAction(mOnFinishAction);
}

void TaskBase::RepeatTask() {
  if (HasEnded()) return;
  // With kMaxStarts at 3, the first two repeats leave 2 and 1 and start the task again; the third
  // leaves 0 and finishes it.
  if (--mLeftCount > 0) {
    StartTask();
  } else {
    FinishTask();
  }
}

void TaskBase::CancelTask() {
  status_ = TaskStatus::Free;
  TellParents();
  TaskOnCancel();
}

void TaskBase::Initialize(int id, TaskPriority priority) {
  taskId_ = id;
  priority_ = priority;
  mLeftCount = kMaxStarts;
  status_ = TaskStatus::Create;
  TaskOnCreate();
}

void TaskBase::CallAction(const Callback& callback) {
  QLogger::Guard<VeGameException>([&] { callback(*this); });
}

void TaskBase::TellParents() {
  // The list is emptied before the walk, so the later call from Reset cannot lower a parent's
  // count twice.
  for (const Handle<TaskBase>& parent : std::exchange(waitingParents_, {})) {
    if (parent) parent->OnChildComplete(*this);
  }
}

void TaskBase::Reset() {
  // A task can also end by a mere switch of its status.
  TellParents();
  taskId_ = 0;
  priority_ = TaskPriority::DefaultPriority;
  status_ = TaskStatus::Free;
  mChildCount = 0;
  mLeftCount = kMaxStarts;
  mOnStartAction = nullptr;
  mOnFinishAction = nullptr;
}

void ConditionalTask::Clear() {
  TaskBase::Clear();
  finishCondition = nullptr;
}

void ConditionalTask::TaskOnUpdate() {
  // An empty condition gives false, so such a task runs until something else ends it.
  if (finishCondition(*this)) FinishTask();
}

}  // namespace plinkora::framework
