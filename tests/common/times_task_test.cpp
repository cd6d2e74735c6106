/*
 * Drives TimesTaskManager with ticks a tenth of a second apart and reads from runs_ which tasks
 * ran, in what order and how often. Run starts each Tick as a routine of its own, so a tick may
 * begin while an earlier one still waits for a task.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/tasks/times_task_manager.h"
#include "platform/core/clock.h"
#include "platform/core/routines.h"
#include "support/engine_test.h"

namespace plinkora::common {
namespace {

class TimesTaskTest : public test::EngineTest {
 protected:
  // Ticks now, and then after each tenth of a second.
  void Run(int tenths) {
    ticks_.Start(TimesTaskManager::Tick());
    for (int tenth = 0; tenth < tenths; ++tenth) {
      Wait(0.1);
      ticks_.Start(TimesTaskManager::Tick());
    }
  }
  std::string Add(int delay, int interval, int maxTimes, std::string mark) {
    const auto note = [this](const std::string& text) { runs_ += text; };
    return TimesTaskManager::AddTask(delay, interval, maxTimes, note, std::move(mark));
  }

  std::string runs_;
  Routines ticks_;
};

TEST_F(TimesTaskTest, RunsAsOftenAsItsTimingSays) {
  // Run(10) ticks 11 times, from 0 to 1000 ms. With an interval of 250 the runs fall on the ticks
  // at 0, 300, 600 and 900, as each interval counts from the actual last run. The delay of 700
  // leaves only 700 and 900.
  const struct {
    const char* why;
    int delay, interval, maxTimes;
    size_t runsInASecond;
  } kCases[] = {
      {"no limit", 0, 200, 0, 6},
      {"a limit", 0, 200, 2, 2},
      {"a delay", 700, 200, 0, 2},
      {"no interval is one run", -5, 0, 9, 1},
      {"a negative limit never runs", 0, 200, -1, 0},
      {"lateness adds up", 0, 250, 0, 4},
  };
  for (const auto& each : kCases) {
    runs_.clear();
    const std::string id = Add(each.delay, each.interval, each.maxTimes, "x");
    Run(10);
    TimesTaskManager::Remove(id);
    EXPECT_EQ(runs_.size(), each.runsInASecond) << each.why;
  }
}

TEST_F(TimesTaskTest, AWaitingRunHoldsBackTheTasksBehindIt) {
  TaskSource<> reply;
  Add(0, 100, 0, "a");
  TimesTaskManager::AddTask(0, 0, 1, [&] {
    Add(0, 0, 1, "c");
    return reply.MakeTask();
  });
  Add(0, 100, 0, "b");
  Run(5);
  EXPECT_EQ(runs_, "a");

  reply.Complete();
  // Completing the reply finishes the held pass at once: b, then c, which was added last.
  EXPECT_EQ(runs_, "abc");
  Run(1);
  // The tick at 500 ms runs only a, since b has just run; the one at 600 ms runs both.
  EXPECT_EQ(runs_, "abcaab");
}

TEST_F(TimesTaskTest, SettingTheClockChangesNothing) {
  Add(300, 300, 0, "x");
  // The runs still come at 300 and 600 ms, so the timing does not follow the wall clock.
  for (const int64_t shift : {-3'600'000, 3'600'000}) {
    Clock::Instance().SetWallClock(
        {[shift] { return kStartUtcMillis + shift; }, [](int64_t) { return 0; }});
    Run(3);
  }
  EXPECT_EQ(runs_, "xx");
}

TEST_F(TimesTaskTest, AFailingTaskIsLoggedAndCostsTheOthersNothing) {
  TimesTaskManager::AddTask(0, 300, 0, []() -> Task<> { throw std::runtime_error("broken"); });
  Add(0, 100, 0, "x");
  Run(3);
  EXPECT_EQ(runs_, "xxxx");
  EXPECT_EQ(TakeCaughtExceptions(), 2);
  EXPECT_TRUE(Logged("broken"));

  EXPECT_THROW(TimesTaskManager::AddTask(0, 0, 1, std::function<void()>()), std::logic_error);
}

TEST_F(TimesTaskTest, AResumedTaskWaitsAWholeInterval) {
  // With a delay of 0 it would run on the first tick if it were not paused. After Resume at 500 ms
  // the first run comes at 800 ms.
  const auto task = std::make_shared<TimesTask<Action>>(0, 300, 0, [this] { runs_ += "x"; });
  TimesTaskManager::Enqueue(task);
  task->Pause();
  Run(5);
  task->Resume();
  Run(2);
  EXPECT_EQ(runs_, "");
  Run(1);
  EXPECT_EQ(runs_, "x");
}

}  // namespace
}  // namespace plinkora::common
