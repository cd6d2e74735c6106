/*
 * Checks tasks, routines, events and engine-owned instances without an engine: the tests complete
 * the sources by hand, and waiting coroutines run on inside that call. Much of it concerns things
 * that vanish while in use, such as a chain dropped before its value arrives, routines that
 * destroy themselves from within, and an event destroyed by its own listener.
 */
#include "platform/core/task.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine_owned.h"
#include "platform/core/event.h"
#include "platform/core/routines.h"

namespace plinkora {
namespace {

// The task is taken by value, so this coroutine's frame owns it. Dropping the outer task thereby
// drops the inner ones, down to the source.
Task<int> Doubled(Task<int> input) {
  const int value = co_await input;
  co_return value * 2;
}

// Runs `step` each time a gate opens; `witness` shows whether the coroutine's frame still lives.
Task<> StepThrough(std::vector<TaskSource<>> gates, Action step,
                   [[maybe_unused]] std::shared_ptr<int> witness) {
  // The vector is a copy, but copies of a source share one state: the test completes its own gates
  // and these open.
  for (auto& gate : gates) {
    auto opened = gate.MakeTask();
    co_await opened;
    step();
  }
}

TEST(Task, CarriesValuesAndErrorsUpAChain) {
  TaskSource<int> source;
  Task<int> chain = Doubled(Doubled(source.MakeTask()));
  EXPECT_FALSE(chain.done());
  // The whole chain has finished when Complete returns: 3 * 2 * 2 = 12.
  source.Complete(3);
  ASSERT_TRUE(chain.done());
  EXPECT_EQ(chain.TakeResult(), 12);

  TaskSource<int> failing;
  chain = Doubled(Doubled(failing.MakeTask()));
  failing.Fail(std::make_exception_ptr(std::range_error("no")));
  EXPECT_THROW(chain.TakeResult(), std::range_error);
}

TEST(Task, DroppingItEndsTheWholeChain) {
  TaskSource<int> source;
  std::optional chain = Doubled(Doubled(source.MakeTask()));
  EXPECT_TRUE(source.wanted());
  chain.reset();
  // Nobody waits for the value any more, and completing the source after that must do no harm.
  EXPECT_FALSE(source.wanted());
  source.Complete(1);
}

TEST(Routines, OneThatStopsItselfEndsAtItsNextWaitEvenIfThatIsReady) {
  std::vector<TaskSource<>> gates(2);
  auto witness = std::make_shared<int>();
  auto routines = std::make_unique<Routines>();
  int steps = 0;
  const Action step = [&] {
    routines.reset();
    ++steps;
  };
  routines->Start(StepThrough(gates, step, witness));

  // Opened ahead of time, so the second wait would go straight on. Opening gate 0 then runs
  // `step`, which destroys the routines while their coroutine is executing; the coroutine has to
  // end at that ready wait instead of stepping twice.
  gates[1].Complete();
  gates[0].Complete();
  EXPECT_EQ(steps, 1);
  // Just the test's own reference is left, so the coroutine's frame and its copy have gone.
  EXPECT_EQ(witness.use_count(), 1);
}

TEST(Routines, LogWhatARoutineThrows) {
  const InstanceRegistry registry;
  Log::Instance().SetThreshold(Severity::Silent);
  std::vector<TaskSource<>> gates(1);
  Routines routines;
  const RoutineId id = routines.Start(StepThrough(gates, [] { throw std::range_error("no"); }, {}));
  EXPECT_TRUE(routines.IsRunning(id));
  // The exception ends the routine and is counted by the log; it does not come out of Complete.
  gates[0].Complete();
  EXPECT_FALSE(routines.IsRunning(id));
  EXPECT_EQ(Log::Instance().exceptionCount(), 1);
}

TEST(Event, RaisesASnapshotAndSkipsOwnersThatAreGone) {
  auto event = std::make_unique<Event<char>>();
  const Owner owner;
  auto shortLived = std::make_unique<Owner>();
  std::string heard;
  const Subscription dropped = event->Subscribe(owner, [&](char) { heard += "dropped"; });
  // In one call this listener adds another, ends the owner of the third and destroys the event.
  // "late" is not in the snapshot and "dead" has lost its owner, yet the last listener still runs
  // and adds "!".
  event->Subscribe(owner, [&](char c) {
    heard += c;
    event->Subscribe(owner, [&](char) { heard += "late"; });
    shortLived.reset();
    event.reset();
  });
  event->Subscribe(*shortLived, [&](char) { heard += "dead"; });
  event->Subscribe(owner, [&](char) { heard += "!"; });
  event->Unsubscribe(dropped);

  event->Raise('x');
  EXPECT_EQ(heard, "x!");
}

// The letter makes each signer a type of its own, as EngineOwned keeps one instance per type. The
// destructor writes through `order`, so the string has to outlive the registry.
template <char Letter>
struct Signer {
  ~Signer() { *order += Letter; }
  std::string* order = nullptr;
};

TEST(InstanceRegistry, EndsInstancesInReverseAndStartsAfresh) {
  std::string order;
  {
    const InstanceRegistry registry;
    EngineOwned<Signer<'a'>>().order = &order;
    EngineOwned<Signer<'b'>>().order = &order;
    EngineOwned<int>() = 7;
  }
  EXPECT_EQ(order, "ba");
  // A new registry holds nothing of the old one, so the int is 0 again and not 7.
  const InstanceRegistry registry;
  EXPECT_EQ(EngineOwned<int>(), 0);
}

}  // namespace
}  // namespace plinkora
