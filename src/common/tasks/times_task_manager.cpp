/*
 * Holds the queue of timed tasks and runs those that are due at each tick. A tick takes tasks from
 * the waiting list one by one, sets them aside as seen, and at its end puts the unfinished ones
 * back. The mutex guards the lists but is not held while a task runs, so a task may itself add or
 * remove tasks.
 */
#include "common/tasks/times_task_manager.h"

#include <deque>
#include <exception>
#include <mutex>
#include <set>

#include "common/services/ioc_container.h"
#include "platform/core/engine_owned.h"
#include "platform/core/handle.h"
#include "platform/core/log.h"

namespace plinkora::common {
namespace {

using TaskRef = std::shared_ptr<TimesTaskAbstract>;

class TaskQueue {
 public:
  void Add(TaskRef task) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(task));
  }

  // Only marks the id; Next drops the task on reaching it. The mark stays, so enqueueing the same
  // task again has no effect.
  void Remove(const std::string& id) {
    const std::lock_guard lock(mutex_);
    removedIds_.insert(id);
  }

  // The next task that this tick has not seen, or null.
  TaskRef Next() {
    const std::lock_guard lock(mutex_);
    while (!waiting_.empty()) {
      TaskRef task = std::move(waiting_.front());
      waiting_.pop_front();
      // Kept apart from the waiting tasks, as the tick's loop would otherwise meet the same task
      // again and not end.
      if (!removedIds_.contains(task->Id)) return seen_.emplace_back(std::move(task));
    }
    return nullptr;
  }

  void EndTick() {
    const std::lock_guard lock(mutex_);
    for (TaskRef& task : seen_) {
      if (!task->IsFinished()) waiting_.push_back(std::move(task));
    }
    seen_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<TaskRef> waiting_;
  std::deque<TaskRef> seen_;
  std::set<std::string> removedIds_;
};

struct ManagerState {
  TaskQueue queue;
  // Expires however the tick ends, even when its task is dropped half way.
  Lifetime openTick;
  std::mutex loggerMutex;
  LazyService<ILogger> logger;
};

ManagerState& State() { return EngineOwned<ManagerState>(); }

}  // namespace

std::string TimesTaskManager::Enqueue(std::shared_ptr<TimesTaskAbstract> task) {
  std::string id = task->Id;
  State().queue.Add(std::move(task));
  return id;
}

void TimesTaskManager::Remove(const std::string& taskId) {
  Logger().LogDebug("Remove task, id:{0}", taskId);
  State().queue.Remove(taskId);
}

Task<> TimesTaskManager::Tick() {
  ManagerState& state = State();
  // A second tick would share the seen list, and its EndTick could requeue a task that is still
  // running.
  if (!state.openTick.expired()) co_return;
  const Owner tick;
  state.openTick = tick.lifetime();

  for (TaskRef task = state.queue.Next(); task; task = state.queue.Next()) {
    try {
      auto run = task->Execute();
      co_await run;
    } catch (...) {
      // A failure ends this run only: the tasks behind it still get their turn, and the failed one
      // stays queued if it has runs left.
      Log::Exception("timed task", std::current_exception());
    }
  }
  state.queue.EndTick();
}

ILogger& TimesTaskManager::Logger() {
  // Remove may log from any thread, and the lookup can fill in the cached logger.
  const std::lock_guard lock(State().loggerMutex);
  return State().logger.Or(EmptyLogger::Instance());
}

}  // namespace plinkora::common
