#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/core/task.h"

namespace plinkora::common {

// Work that runs after a delay and then at an interval. Its times are real seconds since the app
// started, so setting the device's clock neither stalls nor hurries it.
class TimesTaskAbstract {
 public:
  virtual ~TimesTaskAbstract() = default;

  bool IsFinished() const { return MaxTimes != 0 && currentTimes >= MaxTimes; }
  // Runs the work if it is due, and completes when that run is over.
  Task<> Execute();
  void Pause() { IsPausing = true; }
  // The next run comes a whole interval from now.
  void Resume();

  std::string Id;
  double StartTime;
  // When the task is next due, in the same seconds as StartTime.
  double nextTime;
  // Runs made so far.
  int currentTimes = 0;
  // Milliseconds from the moment a run was found due to the next.
  int Interval;
  // 0 is without limit.
  int MaxTimes;
  bool IsPausing = false;

 protected:
  // `delay` is in milliseconds. An interval of 0 always means one run.
  TimesTaskAbstract(int delay, int interval, int maxTimes);

  [[noreturn]] static void ThrowNullFunction();
  virtual Task<> ExecuteInternal() = 0;
};

// Calls a function with the same arguments at every run. It returns a Task, or nothing.
template <class Func, class... Args>
class TimesTask final : public TimesTaskAbstract {
 public:
  // Throws std::logic_error for a null function.
  TimesTask(int delay, int interval, int maxTimes, Func func, Args... args)
      : TimesTaskAbstract(delay, interval, maxTimes),
        func_(std::move(func)),
        args_(std::move(args)...) {
    if (!func_) ThrowNullFunction();
  }

 private:
  using Result = std::invoke_result_t<Func&, const Args&...>;

  Task<> ExecuteInternal() override {
    if constexpr (std::is_void_v<Result>) {
      std::apply(func_, args_);
      co_return;
    } else {
      auto run = std::apply(func_, args_);
      co_await run;
    }
  }

  std::function<Result(const Args&...)> func_;
  std::tuple<Args...> args_;
};

}  // namespace plinkora::common
