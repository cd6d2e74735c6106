/*
 * Owns the timer records and drives them from the update, late update and fixed update events.
 * Each tick first examines the timers of one type and sorts them into those to call and those to
 * drop, and only then runs callbacks, which are free to change the main list. A dictionary of
 * handles finds timers by id and is kept in step as ids are set and dropped.
 */
#include "framework/runtime/core/timer_manager.h"

#include <algorithm>
#include <utility>

#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

TimerManager& ModuleHub::Timer() { return Get<TimerManager>(); }

ITimerData TimerManager::Add(TimerType type, float delay, int count, VeGameAction<> callback,
                             float gap) {
  const auto timer = ReferencePool::Get<TimerOperation>();
  timer->manager_ = *this;
  timer->Init(type);
  mAllTimers.push_back(timer);
  const ITimerData handle(*timer);
  return handle.SetGap(gap).SetLoop(count).SetDelay(delay).OnComplete(std::move(callback));
}

void TimerManager::Remove(const ITimerData& timer) {
  const auto listed = std::ranges::find_if(
      mAllTimers, [&timer](const auto& each) { return each.get() == timer.timer_.get(); });
  if (listed == mAllTimers.end()) return;
  ReferencePool::Release(mAllTimers.TakeAt(static_cast<int>(listed - mAllTimers.begin())));
}

void TimerManager::PauseAll() {
  for (const auto& timer : mAllTimers) timer->Pause();
}

void TimerManager::ResumeAll() {
  // This also wakes timers that were paused one by one, since the state does not tell who paused
  // them.
  for (const auto& timer : mAllTimers) timer->Resume();
}

void TimerManager::StopAll() {
  // A timer whose callback is running lives a little longer; its handles must not.
  for (const auto& timer : mAllTimers) timer->Renew();
  mDicTimers.Clear();
  mCallList.clear();
  mDelList.clear();
  mAllTimers.clear();
}

void TimerManager::OnEvent(ModuleState state) {
  MonoManager& mono = ModuleHub::Mono();
  StopAll();
  if (state == ModuleState::Dispose) {
    mono.update.Unsubscribe(*this);
    mono.lateUpdate.Unsubscribe(*this);
    mono.fixedUpdate.Unsubscribe(*this);
    return;
  }
  mono.update.Subscribe(*this, [this] {
    Tick(TimerType::GameFrame);
    Tick(TimerType::WorldSecond);
  });
  mono.lateUpdate.Subscribe(*this, [this] { Tick(TimerType::LateFrame); });
  // Game seconds are checked in the fixed update, so such a timer can only call on a fixed step.
  mono.fixedUpdate.Subscribe(*this, [this] {
    Tick(TimerType::GameSecond);
    Tick(TimerType::FixFrame);
  });
}

void TimerManager::Register(TimerOperation& timer) {
  if (Contains(timer.mId)) {
    // The later timer keeps its mId but gets no entry, so a lookup still finds the earlier one.
    QLogger::Error("The Timer Id " + timer.mId + " Has Added!");
  } else {
    mDicTimers.Add(timer.mId, ITimerData(timer));
  }
}

void TimerManager::Unregister(const TimerOperation& timer) {
  // The identity check matters when two timers share an id: stopping the unlisted one must not
  // remove the other's entry.
  if (mDicTimers.GetOrDefault(timer.mId).timer_.get() == &timer) mDicTimers.Remove(timer.mId);
}

void TimerManager::Tick(TimerType type) {
  if (mAllTimers.empty()) return;
  mCallList.clear();
  mDelList.clear();
  for (const auto& timer : mAllTimers) {
    if (timer->mType != type) continue;
    // Examine makes no callbacks, so the list cannot change during this loop.
    timer->Examine();
    if (timer->mState == TimerState::Stop) mDelList.emplace_back(*timer);
    if (timer->mState == TimerState::Call) mCallList.push_back(timer);
  }

  // A callback may stop, pause or remove any timer, or all of them. Hence the walk by index, and
  // the second look at each state.
  for (int index = 0; index < mCallList.Count(); ++index) {
    // A copy of the pointer, because the callback may call StopAll, which clears mCallList while
    // the timer is still in use.
    const auto timer = mCallList[index];
    if (timer->mState == TimerState::Call) timer->Call();
  }
  for (const ITimerData& timer : mDelList) {
    // A timer that a callback has removed reads as None here, and one that was set up anew as
    // Prepare, so both are passed over.
    if (timer.state() == TimerState::Stop) Remove(timer);
  }
}

}  // namespace plinkora::framework
