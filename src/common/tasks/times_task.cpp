/*
 * Decides when a task is due and counts its runs; the derived class supplies the work. Execute has
 * to be called repeatedly, as nothing here waits for the due time.
 */
#include "common/tasks/times_task.h"

#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace plinkora::common {
namespace {

double Now() { return Clock::Instance().realTime(); }
double FromNow(int millis) { return Now() + millis / 1000.0; }

}  // namespace

// StartTime must stay declared before nextTime, which is initialised from it.
TimesTaskAbstract::TimesTaskAbstract(int delay, int interval, int maxTimes)
    : Id(NewGuid()),
      StartTime(FromNow(delay)),
      nextTime(StartTime),
      Interval(interval),
      MaxTimes(interval == 0 ? 1 : maxTimes) {}

Task<> TimesTaskAbstract::Execute() {
  if (IsFinished() || IsPausing || !IsDue(nextTime, Now())) co_return;
  // Counted first, so that work which always fails is not tried again at every tick.
  ++currentTimes;
  // Counted from before the work, so a run longer than the interval is due again at once. Missed
  // intervals are not made up.
  nextTime = FromNow(Interval);
  auto run = ExecuteInternal();
  co_await run;
}

void TimesTaskAbstract::Resume() {
  nextTime = FromNow(Interval);
  IsPausing = false;
}

void TimesTaskAbstract::ThrowNullFunction() {
  constexpr const char* kMessage = "The parameter func cannot be null.";
  Log::Error(kMessage);
  throw std::logic_error(kMessage);
}

}  // namespace plinkora::common
