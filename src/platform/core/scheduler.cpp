/*
 * Holds work for later in separate lists and runs each list from its own step of the frame. Posted
 * calls and invokes carry the lifetime of their owner and are skipped once it has expired; waits
 * are task sources whose completion resumes a coroutine on the spot. Whatever runs may come back
 * and add more, so every step works on a batch taken out of its list. Only the posted list has a
 * lock; the others must stay on one thread.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"

namespace plinkora {

Task<> WaitForSeconds(float gameSeconds) {
  return Scheduler::Instance().AddWait(false, gameSeconds);
}

Task<> WaitForRealSeconds(float realSeconds) {
  return Scheduler::Instance().AddWait(true, realSeconds);
}

// Zero seconds are due at once, but ResumeRoutines passes over waits made in the current frame.
Task<> WaitForNextFrame() { return WaitForRealSeconds(0.f); }

Task<> WaitForEndOfFrame() { return Scheduler::Instance().endOfFrame_.emplace_back().MakeTask(); }

Scheduler& Scheduler::Instance() { return EngineOwned<Scheduler>(); }

void Scheduler::Post(const Owner& owner, Action call) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back({owner.lifetime(), std::move(call)});
}

void Scheduler::Invoke(const Owner& owner, std::string_view name, float delay,
                       std::optional<float> interval, Action call) {
  const double due = Clock::Instance().gameTime() + delay;
  invocations_.push_back(std::make_shared<Invocation>(
      Invocation{owner.lifetime(), std::string(name), due, interval, std::move(call)}));
}

// Cancelling only disowns an invocation, which is safe in the middle of RunInvokes.
void Scheduler::CancelInvoke(const Owner& owner, std::string_view name) {
  for (const auto& each : invocations_) {
    if (owner.Owns(each->owner) && each->name == name) each->owner.reset();
  }
}

void Scheduler::CancelInvokes(const Owner& owner) {
  for (const auto& each : invocations_) {
    if (owner.Owns(each->owner)) each->owner.reset();
  }
}

bool Scheduler::IsInvoking(const Owner& owner, std::string_view name) const {
  return std::ranges::any_of(invocations_, [&](const auto& each) {
    return owner.Owns(each->owner) && each->name == name;
  });
}

void Scheduler::RunPosted() {
  std::vector<Posted> batch;
  {
    const std::lock_guard lock(postedMutex_);
    batch.swap(posted_);
  }
  // Runs without the lock, so a call may post again; that one waits for the next RunPosted.
  for (const Posted& each : batch) {
    if (!each.owner.expired()) Guarded("a posted call", each.call);
  }
}

void Scheduler::RunInvokes() {
  const double now = Clock::Instance().gameTime();
  std::erase_if(invocations_, [](const auto& each) { return each->owner.expired(); });

  // Sharing the invocations keeps them alive and in place while a call adds to the list, and lets
  // a cancellation by an earlier call show here.
  std::vector<std::shared_ptr<Invocation>> batch;
  std::ranges::copy_if(invocations_, std::back_inserter(batch),
                       [now](const auto& each) { return IsDue(each->due, now); });
  std::ranges::stable_sort(batch, {}, [](const auto& each) { return each->due; });

  for (const auto& each : batch) {
    if (each->owner.expired()) continue;
    if (each->interval) {
      // Moves on by one interval per frame, so a late invoke catches up: due at 1.0 every 0.5, at
      // time 2.2 it runs and is next due at 1.5, in the following frame.
      each->due += *each->interval;
    } else {
      // Disowned before its call, so it cannot run twice, even if the call throws; the next
      // RunInvokes erases it.
      each->owner.reset();
    }
    Guarded(each->name, each->call);
  }
}

Task<> Scheduler::AddWait(bool inRealTime, float seconds) {
  const Clock& clock = Clock::Instance();
  const double now = inRealTime ? clock.realTime() : clock.gameTime();
  waits_.push_back({inRealTime, now + seconds, clock.frameCount(), {}});
  return waits_.back().source.MakeTask();
}

void Scheduler::ResumeRoutines() {
  const Clock& clock = Clock::Instance();
  std::vector<TaskSource<>> batch;
  for (const Wait& wait : waits_) {
    const double now = wait.inRealTime ? clock.realTime() : clock.gameTime();
    if (wait.startFrame < clock.frameCount() && IsDue(wait.due, now)) batch.push_back(wait.source);
  }
  // Completing resumes a coroutine that may add a wait and so reallocate the list, hence the
  // copied sources, which share their tasks.
  for (const auto& source : batch) source.Complete();
  std::erase_if(waits_, [](const Wait& wait) { return !wait.source.wanted(); });
}

void Scheduler::ResumeEndOfFrame() {
  for (const auto& source : std::exchange(endOfFrame_, {})) source.Complete();
}

}  // namespace plinkora
