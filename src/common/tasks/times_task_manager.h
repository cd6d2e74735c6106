#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/logging/logger.h"
#include "common/tasks/times_task.h"
#include "platform/core/task.h"

namespace plinkora::common {

// Runs every retry and periodic job, one at a time and in the order they were added: a run that
// waits on the network holds back the tasks behind it. Tasks may be added and removed on any
// thread; they run on the main thread.
class TimesTaskManager {
 public:
  // `delay` and `interval` are in milliseconds; `maxTimes` 0 is without limit. Returns the id.
  template <class Func, class... Args>
  static std::string AddTask(int delay, int interval, int maxTimes, Func func, Args... args) {
    return Enqueue(std::make_shared<TimesTask<Func, Args...>>(delay, interval, maxTimes,
                                                              std::move(func), std::move(args)...));
  }
  static std::string Enqueue(std::shared_ptr<TimesTaskAbstract> task);
  // A task that is running finishes that run.
  static void Remove(const std::string& taskId);

  // Looks at each task once. Completes at once while an earlier tick is still open.
  static Task<> Tick();

  static ILogger& Logger();
};

}  // namespace plinkora::common
