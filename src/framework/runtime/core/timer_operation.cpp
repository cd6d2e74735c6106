/*
 * Holds the state machine of a single timer and the handle through which callers reach it. Examine
 * takes a record from Prepare to Running and, when a call is due, to Call; the manager then runs
 * Call, which returns it to Running or ends it. Frame types count ticks, while second types
 * compare clock times, and both use the same delay and gap fields. Each handle method first checks
 * that the record is still there.
 */
#include "framework/runtime/core/timer_operation.h"

#include <utility>

#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/clock.h"

namespace plinkora::framework {

void TimerOperation::Clear() {
  DropId();
  mState = TimerState::None;
  started_ = false;
  mIsDelayCall = false;
  mCurFrame = 0;
  mCurSecond = 0.0;
  mDelay = 0.0;
  mGap = 1.f;
  mLoop = 0;
  callbacks_ = {};
}

void TimerOperation::Init(TimerType type) {
  Clear();
  mType = type;
  mState = TimerState::Prepare;
}

void TimerOperation::SetDelay(float delay) {
  mDelay = delay;
  // The first call then waits for the delay alone, without the gap.
  if (delay > 0.f) mIsDelayCall = false;
}

void TimerOperation::SetId(const std::string& id) {
  if (!mId.empty()) QLogger::Error("设置Id的时候不为空");
  DropId();
  mId = id;
  if (manager_ && !id.empty()) manager_->Register(*this);
}

void TimerOperation::DropId() {
  // Must come before the clear, as the manager looks the entry up by mId.
  if (manager_) manager_->Unregister(*this);
  mId.clear();
}

void TimerOperation::Pause() {
  // A stopped timer has to stay in Stop, the state by which the tick finds the records to remove.
  if (mState != TimerState::Stop) mState = TimerState::Pause;
}

void TimerOperation::Resume() {
  if (mState != TimerState::Pause) return;
  // One that was paused before its first tick has yet to turn its delay into a due time.
  mState = started_ ? TimerState::Running : TimerState::Prepare;
  mCurSecond = Now();
}

void TimerOperation::Stop() {
  DropId();
  mLoop = 0;
  mState = TimerState::Stop;
}

void TimerOperation::Examine() {
  if (mState == TimerState::Prepare) Start();
  if (mState != TimerState::Running) return;
  // Tested before the timing, so a loop count of 0 ends the timer without a call, while kEndless,
  // being -1, never matches.
  if (mLoop == 0) {
    mState = TimerState::Stop;
  } else if (CountsSeconds() ? CheckSecond() : CheckFrame()) {
    mState = TimerState::Call;
  }
}

void TimerOperation::Start() {
  mState = TimerState::Running;
  started_ = true;
  mCurFrame = 0;
  mCurSecond = Now();
  // For seconds, a delay of 2 set at time 10 becomes the due time 12. For frames Now gives 0, so
  // the delay remains a number of ticks.
  mDelay += mCurSecond;
}

bool TimerOperation::CheckFrame() {
  ++mCurFrame;
  --mDelay;
  // A delay of 3 falls to 2, 1 and 0, so the third tick calls; delays of 0 and 1 both call on the
  // first. Later calls wait for mCurFrame to reach the gap.
  return mDelay <= 0.0 && (!mIsDelayCall || static_cast<float>(mCurFrame) >= mGap);
}

bool TimerOperation::CheckSecond() {
  // The test reads the previous tick's time, so the first call follows its due time by one tick.
  if (!IsDue(mDelay, mCurSecond)) {
    mCurSecond = Now();
    return false;
  }
  // The gap runs from the actual time of the last call. With a gap of 5, a call made late at 12.3
  // puts the next at 17.3, and missed calls are not made up.
  return !mIsDelayCall || IsDue(mCurSecond + mGap, Now());
}

void TimerOperation::Call() {
  // Counted only here, so that a timer which is paused between check and call still owes the call.
  mIsDelayCall = true;
  mCurFrame = 0;
  mCurSecond = Now();
  // Lowered before the callbacks run, so a loop count set by one of them stands. The endless -1 is
  // left alone.
  if (mLoop > 0) --mLoop;

  // A copy, because a callback may remove this timer and start a new one in the same record.
  const Callbacks callbacks = callbacks_;
  QLogger::Guard([&callbacks] {
    callbacks.mCallback1();
    callbacks.mCallback2(callbacks.mCallbackV1);
    callbacks.mCallback3(callbacks.mCallbackV2);
  });
  // If a callback has stopped, paused or set up this timer anew, the state is no longer Call and
  // that choice is kept.
  if (mState == TimerState::Call) mState = mLoop == 0 ? TimerState::Stop : TimerState::Running;
}

bool TimerOperation::CountsSeconds() const {
  return mType == TimerType::GameSecond || mType == TimerType::WorldSecond;
}

double TimerOperation::Now() const {
  if (!CountsSeconds()) return 0.0;
  const Clock& clock = Clock::Instance();
  return mType == TimerType::GameSecond ? clock.gameTime() : clock.realTime();
}

ITimerData ITimerData::SetGap(float gap) const {
  if (timer_) timer_->mGap = gap;
  return *this;
}

ITimerData ITimerData::SetDelay(float delay) const {
  if (timer_) timer_->SetDelay(delay);
  return *this;
}

ITimerData ITimerData::SetLoop(int count) const {
  if (timer_) timer_->mLoop = count;
  return *this;
}

ITimerData ITimerData::SetId(const std::string& id) const {
  if (timer_) timer_->SetId(id);
  return *this;
}

ITimerData ITimerData::OnComplete(VeGameAction<> callback) const {
  // Each form has its own slot, so another form adds a callback, while the same form again
  // replaces the earlier one.
  if (timer_) timer_->callbacks_.mCallback1 = std::move(callback);
  return *this;
}

ITimerData ITimerData::OnComplete(VeGameAction<int> callback, int value) const {
  if (!timer_) return *this;
  timer_->callbacks_.mCallback2 = std::move(callback);
  timer_->callbacks_.mCallbackV1 = value;
  return *this;
}

ITimerData ITimerData::OnComplete(VeGameAction<const std::string&> callback,
                                  std::string value) const {
  if (!timer_) return *this;
  timer_->callbacks_.mCallback3 = std::move(callback);
  timer_->callbacks_.mCallbackV2 = std::move(value);
  return *this;
}

ITimerData ITimerData::Init(TimerType type) const {
  // The record stays in the manager's list, but its loop count is now 0, so without a new SetLoop
  // it ends at its next tick uncalled.
  if (timer_) timer_->Init(type);
  return *this;
}

void ITimerData::Pause() const {
  if (timer_) timer_->Pause();
}

void ITimerData::Resume() const {
  if (timer_) timer_->Resume();
}

void ITimerData::Stop() const {
  if (timer_) timer_->Stop();
}

}  // namespace plinkora::framework
