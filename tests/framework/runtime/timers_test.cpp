/*
 * Drives TimerManager frame by frame and checks in which frame, or at what clock time, its
 * callbacks come. Creating a timer gives an ITimerData handle, and no callback runs until Step or
 * Wait moves the engine on. Finished timers go back to a ReferencePool and their records are used
 * again, so some tests look at what a handle does once its timer is gone.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/timer_manager.h"
#include "platform/core/clock.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;

class TimersTest : public RuntimeTest {
 protected:
  static TimerManager& Timers() { return ModuleHub::Timer(); }
  // A rise in this number shows that a timer went back to the pool; being stopped is not enough
  // for that.
  static int IdleTimers() {
    return ReferencePool::GetReferenceCollection<TimerOperation>()->countInactive();
  }

  // Steps frame by frame and gives the frames, counted from 1, in which `calls` grew.
  std::vector<int> FramesOfCalls(int frames) {
    // A frame is noted once however many calls came in it. The comparison is with the count just
    // before the Step, so calls need not start at zero.
    std::vector<int> called;
    for (int frame = 1; frame <= frames; ++frame) {
      const int before = calls;
      Step();
      if (calls > before) called.push_back(frame);
    }
    return called;
  }

  int calls = 0;
  VeGameAction<> count = [this] { ++calls; };
};

TEST_F(TimersTest, WaitUpdateOfZeroOrOneCallsAtTheFirstTickAndIsReleasedAtTheNext) {
  for (const int frames : {0, 1}) {
    calls = 0;
    const ITimerData timer = Timers().WaitUpdate(frames, count);
    EXPECT_EQ(timer.state(), TimerState::Prepare);
    Step();
    EXPECT_EQ(calls, 1) << frames;
    EXPECT_EQ(timer.state(), TimerState::Stop);
    // Read while the timer is stopped but not yet released. Three frames later the pool must have
    // grown by exactly one, so a second release of the same record would show.
    const int idle = IdleTimers();
    Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(IdleTimers(), idle + 1);
    EXPECT_FALSE(timer) << "a handle to a released timer is empty";
  }
}

TEST_F(TimersTest, FrameTimersCallEveryGapTicks) {
  Timers().Update(count).SetGap(3);
  // The first call comes in frame 1 and the others three frames apart; the next would be in frame
  // 10, beyond the eight watched.
  EXPECT_THAT(FramesOfCalls(8), ElementsAre(1, 4, 7));
  calls = 0;
  Timers().StopAll();
  // A wait of 3, then a gap of 2: frames 3 and 5. Frame 7 stays quiet because the loop of two is
  // used up.
  Timers().WaitUpdate(3, count).SetLoop(2).SetGap(2);
  EXPECT_THAT(FramesOfCalls(8), ElementsAre(3, 5));
}

TEST_F(TimersTest, ASecondTimerCallsAtTheFirstFixedStepAfterItsDueTime) {
  const Clock& clock = Clock::Instance();
  std::vector<double> times;
  const auto note = [&times, &clock] { times.push_back(clock.gameTime()); };
  const double created = clock.gameTime();
  Timers().WaitGameSecond(2.f, note);
  Wait(3.0);
  ASSERT_EQ(times.size(), 1u);
  // The check reads the clock of the step before, so the call never comes on the due time itself.
  EXPECT_GT(times[0], created + 2.0);
  EXPECT_LE(times[0], created + 2.0 + 2 * HeadlessHost::kFrameSeconds + Clock::kFixedStepSeconds);

  times.clear();
  Timers().GameSecond(note).SetGap(0.5f);
  Wait(1.6);
  // Four calls have three gaps of at least 0.5 s between them, 1.5 s together, so within 1.6 s the
  // first must come almost at once and not after a gap.
  ASSERT_EQ(times.size(), 4u);
  for (size_t call = 1; call < times.size(); ++call) {
    EXPECT_GE(times[call] - times[call - 1], 0.5 - 1e-6);
    EXPECT_LE(times[call] - times[call - 1], 0.5 + HeadlessHost::kFrameSeconds + 1e-6);
  }
}

TEST_F(TimersTest, GameClocksStandStillWhileTheTimeScaleIsZero) {
  std::vector<std::string> kinds;
  const auto note = [&kinds](const std::string& kind) { kinds.push_back(kind); };
  Timers().WaitUpdate(2, note, std::string("frame"));
  Timers().WaitLateUpdate(2, note, std::string("late"));
  Timers().WaitFixUpdate(2, note, std::string("fixed"));
  Timers().WaitGameSecond(0.02f, note, std::string("game second"));
  Timers().WaitWorldSecond(0.02f, note, std::string("world second"));
  // Five frames are more than the two that the fixed timer waits for, so it is missing from the
  // result because its clock stands still, not for want of frames.
  Clock::Instance().SetTimeScale(0.f);
  Step(5);
  EXPECT_THAT(kinds, ElementsAre("frame", "late", "world second"));
}

TEST_F(TimersTest, ACallbackThatStopsPausesOrRemovesAnotherOfTheSameTickKeepsItSilent) {
  std::vector<std::string> called;
  // Declared ahead of the callback that captures them by reference and filled after it. The
  // callback first runs in the Step below, when all three already refer to their timers.
  ITimerData stopped;
  ITimerData paused;
  ITimerData removed;
  Timers().WaitUpdate(1, [&] {
    called.push_back("first");
    stopped.Stop();
    paused.Pause();
    Timers().Remove(removed);
  });
  stopped = Timers().WaitUpdate(1, [&] { called.push_back("stopped"); });
  paused = Timers().WaitUpdate(1, [&] { called.push_back("paused"); });
  removed = Timers().WaitUpdate(1, [&] { called.push_back("removed"); });
  Step(3);
  EXPECT_THAT(called, ElementsAre("first"));
  EXPECT_EQ(paused.state(), TimerState::Pause) << "its pause is not overwritten";
  EXPECT_FALSE(removed);
  paused.Resume();
  Step();
  EXPECT_THAT(called, ElementsAre("first", "paused"));
}

TEST_F(TimersTest, OnePausedAndResumedBeforeItsFirstTickKeepsItsDelay) {
  const ITimerData timer = Timers().WaitUpdate(5, count);
  timer.Pause();
  // The two frames spent paused do not count, so the call comes in the fifth frame after Resume
  // and not in the third.
  Step(2);
  timer.Resume();
  EXPECT_THAT(FramesOfCalls(6), ElementsAre(5));

  calls = 0;
  Timers().WaitGameSecond(1.f, count);
  Timers().PauseAll();
  Timers().ResumeAll();
  Wait(0.9);
  EXPECT_EQ(calls, 0);
  Wait(0.3);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimersTest, AStaleHandleDoesNothingToTheTimerThatReusesItsRecord) {
  const ITimerData spent = Timers().WaitUpdate(1, [] {});
  Step(2);
  const ITimerData next = Timers().Update(count);
  // These calls would stop or pause the new timer if its record were not told apart from the spent
  // one. Two calls in two frames show that it was left alone.
  spent.Stop();
  spent.Pause();
  spent.SetLoop(0);
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(next.state(), TimerState::Running);
}

TEST_F(TimersTest, IdsAreUniqueAndFreedByStop) {
  const ITimerData first = Timers().Update(count).SetId("k");
  // The id is already taken, so it stays with the first timer, which the pause by id then reaches.
  Timers().Update([] {}).SetId("k");
  EXPECT_TRUE(Logged("The Timer Id k Has Added!"));
  Timers().Pause("k");
  EXPECT_EQ(first.state(), TimerState::Pause);

  Timers().Stop("k");
  EXPECT_FALSE(Timers().Contains("k"));
  const ITimerData second = Timers().Update(count).SetId("k");
  EXPECT_EQ(Timers().Contains("k"), true);
  second.SetId("renamed");
  EXPECT_TRUE(Logged("设置Id的时候不为空"));
  EXPECT_FALSE(Timers().Contains("k")) << "the first id must not point at a recycled timer";
  Timers().Remove("renamed");
  EXPECT_FALSE(second);
  // The first Step of this test. Both counting timers are stopped or removed by now, so a call
  // would mean that one of them lived on.
  Step();
  EXPECT_EQ(calls, 0);
}

TEST_F(TimersTest, ACountOfZeroStopsWithoutACallAndAThrowCountsAsACall) {
  Timers().Add(TimerType::GameFrame, 0.f, 0, count);
  Step(2);
  EXPECT_EQ(calls, 0);

  // The count is 2 and both calls throw. The exception is caught and logged, so Step returns
  // normally, and the timer is Running after the first frame and Stop after the second.
  const ITimerData throwing = Timers().Add(
      TimerType::GameFrame, 0.f, 2, [] { throw std::runtime_error("tick failed"); }, 1.f);
  Step();
  EXPECT_EQ(throwing.state(), TimerState::Running);
  Step();
  EXPECT_EQ(throwing.state(), TimerState::Stop);
  EXPECT_TRUE(Logged("tick failed"));
}

}  // namespace
}  // namespace plinkora::framework
