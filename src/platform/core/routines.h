#pragma once

#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/task.h"

namespace plinkora {

enum class RoutineId : uint64_t { None = 0 };

// Keeps tasks that nobody awaits running, logs what they throw, and ends them when it is
// destroyed. Declare it as the last member, so that its tasks end before what they use.
class Routines {
 public:
  template <class T>
  RoutineId Start(Task<T> task) {
    return Keep(Watch(std::move(task)));
  }
  void Stop(RoutineId id);
  void StopAll();
  bool IsRunning(RoutineId id) const;

 private:
  template <class T>
  static Task<> Watch(Task<T> task) {
    try {
      co_await task;
    } catch (...) {
      Log::Exception("routine", std::current_exception());
    }
  }
  RoutineId Keep(Task<> task);

  std::vector<std::pair<RoutineId, Task<>>> running_;
  uint64_t lastId_ = 0;
};

}  // namespace plinkora
