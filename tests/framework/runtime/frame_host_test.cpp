/*
 * Drives the framework frame by frame and checks the order in which posted work runs, how a thrown
 * exception is contained and what a second Init throws away. RuntimeTest has already booted the
 * app, so the tests post or subscribe through ModuleHub, advance with Step or Wait, and compare
 * what the callbacks recorded. Posted actions and routines need a frame to run, while the event
 * bus calls its subscribers inside Dispatch, so the bus tests never step.
 */
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/thread_manager.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/telemetry/sdk_manager.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "platform/core/clock.h"
#include "platform/core/scheduler.h"
#include "platform/ui/screen.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;

class FrameHostTest : public RuntimeTest {
 protected:
  static MonoManager& Mono() { return ModuleHub::Mono(); }
  // Copies the text, since the action runs in a later frame, when the caller's string may be gone.
  VeGameAction<> Note(std::string text) {
    return [this, text] { calls_.push_back(text); };
  }

  std::vector<std::string> calls_;
};

TEST_F(FrameHostTest, PostedActionsRunInTheNextFrameInPostingOrder) {
  Mono().RunInEngineThread(Note("short"), 0.0005f);
  Mono().RunInEngineThread([this] {
    calls_.push_back("poster");
    // Posted while a frame's actions are running, so it waits for the second Step. Were it taken
    // in the same frame, an action that posts itself again would keep that frame from ending.
    Mono().RunInEngineThread(Note("posted by an action"));
  });
  Mono().RunInEngineThread([] { throw std::runtime_error("first"); });
  Mono().RunInEngineThread(Note("after a throw"));
  EXPECT_THAT(calls_, ElementsAre());
  Step();
  EXPECT_THAT(calls_, ElementsAre("short", "poster", "after a throw"));
  EXPECT_TRUE(Logged("first"));
  Step();
  EXPECT_EQ(calls_.back(), "posted by an action");
}

TEST_F(FrameHostTest, DueActionsRunInPostingOrderNotInOrderOfTime) {
  Mono().RunInEngineThread(Note("two seconds"), 2.f);
  Mono().RunInEngineThread([] { throw std::runtime_error("due"); }, 1.5f);
  Mono().RunInEngineThread(Note("one second"), 1.f);
  Mono().RunInEngineThread(Note("in the past"), -1.f);
  Step();
  EXPECT_THAT(calls_, ElementsAre("in the past"));
  Clock::Instance().SetTimeScale(0.f);
  Wait(3.0);
  EXPECT_THAT(calls_, ElementsAre("in the past")) << "due times are in game seconds";
  // One frame then passes more than both delays.
  Clock::Instance().SetTimeScale(200.f);
  Step();
  // Both fall due in one frame, and the 2 s action comes first because it was posted first. The
  // 1.5 s action between them throws, which must not cost the later one its turn.
  EXPECT_THAT(calls_, ElementsAre("in the past", "two seconds", "one second"));
}

TEST_F(FrameHostTest, WorkersPostToTheMainThreadSafely) {
  constexpr int kJobs = 12;
  constexpr int kPostsEach = 50;
  std::atomic<int> ran = 0;
  std::vector<std::thread::id> threads;
  const auto main = std::this_thread::get_id();
  for (int job = 0; job < kJobs; ++job) {
    ModuleHub::Thread().RunAsync([&] {
      for (int post = 0; post < kPostsEach; ++post) {
        ModuleHub::Thread().RunInMainThread([&] {
          threads.push_back(std::this_thread::get_id());
          ++ran;
        });
        ModuleHub::Mono().RunInEngineThread([&] { ++ran; }, post % 2 == 0 ? 0.f : 0.5f);
      }
      ++ran;
    });
  }
  // The jobs must end first, so that everything is posted before the clock runs on; the wait of 1
  // s then outlasts the 0.5 s delays. The sum is 12 * (2 * 50 + 1) = 1212.
  ThreadManager::WaitForJobs();
  Wait(1.0);
  EXPECT_EQ(ran, kJobs * (2 * kPostsEach + 1));
  for (const auto thread : threads) ASSERT_EQ(thread, main);
}

TEST_F(FrameHostTest, AJobThatThrowsIsLoggedAndTheOthersGoOn) {
  std::atomic<int> ran = 0;
  ModuleHub::Thread().RunAsync([] { QLogger::ToEx("job failed"); });
  ModuleHub::Thread().RunAsync([&] { ++ran; });
  ThreadManager::WaitForJobs();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(Logged("VB_job failed"));
}

TEST_F(FrameHostTest, StopRoutineByNameStopsEveryRoutineOfTheName) {
  int ticks = 0;
  // The coroutine reaches `ticks` through the lambda object, so `forever` has to stay alive
  // whenever one of its routines is resumed. A temporary lambda called in place would leave them a
  // dangling capture.
  const auto forever = [&ticks]() -> Task<> {
    while (true) {
      ++ticks;
      auto frame = WaitForNextFrame();
      co_await frame;
    }
  };
  Mono().StartRoutine(forever(), "spin");
  Mono().StartRoutine(forever(), "spin");
  Step();
  const int before = ticks;
  // One call ends both routines: a survivor would raise the count in the next three steps. A name
  // that was stopped can be started again.
  Mono().StopRoutine(std::string("spin"));
  Step(3);
  EXPECT_EQ(ticks, before);
  Mono().StopRoutine(std::string("never started"));
  Mono().StartRoutine(forever(), "spin");
  Step();
  EXPECT_GT(ticks, before);
}

TEST_F(FrameHostTest, ADisposeDropsWhatWasSubscribedPostedAndPooled) {
  int updates = 0;
  // Outlives the second Init, so a lost subscription is due to that Init and not to the owner
  // ending.
  const Owner owner;
  Mono().update.Subscribe(owner, [&updates] { ++updates; });
  Mono().RunInEngineThread(Note("dropped"));
  Mono().RunInEngineThread(Note("dropped too"), 1.f);
  VellixApp::Init();
  Wait(2.0);
  EXPECT_EQ(updates, 0);
  EXPECT_THAT(calls_, ElementsAre());
  EXPECT_EQ(ReferencePool::count(), 0);
}

using FrameHostBeforeInit = test::EngineTest;

// The fixture here is the bare engine one, without RuntimeTest's Boot, so Init has not run and the
// request yields null and a log line.
TEST_F(FrameHostBeforeInit, AddComponentLogsAndGivesNothing) {
  EXPECT_EQ(ModuleHub::Mono().AddComponent<ThreadMono>(), nullptr);
  EXPECT_TRUE(Logged("Please Call VellixApp.Init() In Start Function"));
}

struct Probe final : VeGameModule {
  void OnEvent(ModuleState state) override { events.push_back(state); }
  std::vector<ModuleState> events;
};

TEST_F(FrameHostTest, ModulesAreMadeOnceAndDisposedInPriorityOrder) {
  TimerManager& timers = ModuleHub::Timer();
  EXPECT_EQ(&ModuleHub::Timer(), &timers);
  Probe& probe = ModuleEntry::GetModule<Probe>();
  EXPECT_EQ(&ModuleEntry::GetModule<Probe>(), &probe);
  EXPECT_THAT(probe.events, ElementsAre(ModuleState::Init));
  EXPECT_EQ(ModuleEntry::FindModule<SdkManager>() != nullptr, true);

  MonoManager* mono = &ModuleHub::Mono();
  VellixApp::Init();
  EXPECT_THAT(probe.events, ElementsAre(ModuleState::Init, ModuleState::Dispose));
  EXPECT_EQ(ModuleEntry::FindModule<Probe>(), nullptr);
  // The SDK hub is attached at the first start only.
  EXPECT_EQ(ModuleEntry::FindModule<SdkManager>(), nullptr);
  EXPECT_EQ(&ModuleHub::Mono(), mono);
  EXPECT_EQ(ModuleEntry::FindModule<TimerManager>(), nullptr);
  // Asking for the timers makes a fresh manager, and its tick in the next Step shows that it was
  // hooked into the frame loop again.
  ModuleHub::Timer().WaitUpdate(1, [this] { calls_.push_back("new timers tick"); });
  Step();
  EXPECT_THAT(calls_, ElementsAre("new timers tick"));
}

TEST_F(FrameHostTest, PauseAndResumeIgnoreTheirRepeats) {
  Clock& clock = Clock::Instance();
  clock.SetTimeScale(0.5f);
  VellixApp::Pause();
  // A repeat that saved the scale again would store 0 and lose the 0.5 that Resume has to restore.
  VellixApp::Pause();
  EXPECT_EQ(clock.timeScale(), 0.f);
  VellixApp::Resume();
  EXPECT_EQ(clock.timeScale(), 0.5f);
  clock.SetTimeScale(2.f);
  VellixApp::Resume();
  EXPECT_EQ(clock.timeScale(), 2.f);
}

TEST_F(FrameHostTest, TheFlagsOfADesktopAndTheUserId) {
  const VellixApp& app = VellixApp::Instance();
  EXPECT_TRUE(app.isWin);
  EXPECT_FALSE(app.isMobile || app.isAndroid || app.isIOS || app.isEditor || app.isIphoneX);
  EXPECT_EQ(VellixApp::osName, "android");

  std::string heard = "none";
  const Owner owner;
  // The callback reads the id back from the app, so the id has to be stored before the event goes
  // out.
  ModuleHub::Event().Add(EventId::kReceivedUserId,
                         VeGameAction<>(owner, [&] { heard = app.userId; }));
  VellixApp::SetUesrId("u-17");
  EXPECT_EQ(heard, "u-17");
}

class EventBusTest : public RuntimeTest {
 protected:
  static EventManager& Bus() { return ModuleHub::Event(); }
};

TEST_F(EventBusTest, AnIdKeepsTheTypeOfItsFirstCallback) {
  int plain = 0;
  int withText = 0;
  Bus().Add(EventId::kPushOpen, VeGameAction<>([&] { ++plain; }));
  // The id already belongs to callbacks without arguments, so this one is turned away without an
  // exception; a dispatch with an argument throws to its caller.
  Bus().Add(EventId::kPushOpen, VeGameAction<std::string>([&](std::string) { ++withText; }));
  Bus().Dispatch(EventId::kPushOpen);
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(withText, 0);
  EXPECT_THROW(Bus().Dispatch(EventId::kPushOpen, "unexpected"), std::invalid_argument);
}

TEST_F(EventBusTest, RemoveTakesOneOccurrenceAndTheLastTakesTheId) {
  int calls = 0;
  const VeGameAction<int> add([&](int by) { calls += by; });
  Bus().Add(7, add);
  Bus().Add(7, add);
  const int ids = Bus().eventCount();
  // A callback of another type matches nothing, so both entries stay and the next dispatch adds 1
  // twice. With one entry removed, a dispatch adds 1 once, giving 3.
  Bus().Remove(7, VeGameAction<>([] {}));
  Bus().Dispatch(7, 1);
  EXPECT_EQ(calls, 2);
  Bus().Remove(7, add);
  Bus().Dispatch(7, 1);
  EXPECT_EQ(calls, 3);
  Bus().Remove(7, add);
  EXPECT_EQ(Bus().eventCount(), ids - 1);
  Bus().Dispatch(7, 1);
  EXPECT_EQ(calls, 3);
}

TEST_F(EventBusTest, AFrameworkExceptionEndsTheDispatchAndIsLogged) {
  std::vector<int> order;
  Bus().Add(9, VeGameFunc<int>([&] {
              order.push_back(1);
              return 10;
            }));
  Bus().Add(9, VeGameFunc<int>([&] {
              order.push_back(2);
              return 20;
            }));
  EXPECT_EQ(Bus().Dispatch<int>(9), 20);
  EXPECT_EQ(Bus().Dispatch<int>(404), std::nullopt);

  Bus().Add(9, VeGameFunc<int>([]() -> int { QLogger::ToEx("refused"); }));
  Bus().Add(9, VeGameFunc<int>([&] {
              order.push_back(4);
              return 40;
            }));
  // The third callback throws, so the 20 from the second is discarded and the fourth is not
  // reached. The order holds 1, 2 from each of the two dispatches and no 4.
  EXPECT_EQ(Bus().Dispatch<int>(9), std::nullopt);
  EXPECT_THAT(order, ElementsAre(1, 2, 1, 2));
  EXPECT_TRUE(Logged("VB_refused"));
}

// The bus's table may move while a callback runs, and the callbacks of that dispatch must still
// run.
TEST_F(EventBusTest, ACallbackMayDropItsIdAndAddOthers) {
  std::vector<int> order;
  Bus().Add(5, VeGameFunc<int>([&] {
              order.push_back(1);
              Bus().Delete(5);
              for (int id = 100; id < 200; ++id) Bus().Add(id, VeGameAction<>([] {}));
              return 10;
            }));
  Bus().Add(5, VeGameFunc<int>([&] {
              order.push_back(2);
              return 20;
            }));
  EXPECT_EQ(Bus().Dispatch<int>(5), 20);
  EXPECT_EQ(Bus().Dispatch<int>(5), std::nullopt);
  EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(EventBusTest, OnceFlags) {
  // Enter tells whether the flag was already held: the first call gets false, later ones true
  // until Exit.
  EXPECT_FALSE(BoolLock::Enter("x"));
  EXPECT_TRUE(BoolLock::Enter("x"));
  BoolLock::Exit("x");
  EXPECT_FALSE(BoolLock::Enter("x"));
  BoolLock::Lock("y");
  EXPECT_FALSE(BoolLock::Contains("y"));
  EXPECT_TRUE(BoolLock::Contains("ApplicationAttachSDK"));
}

}  // namespace
}  // namespace plinkora::framework
