#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

class TimerManager;

// What a timer counts: frames, late frames, fixed steps, game seconds or real seconds.
enum class TimerType { GameFrame = 1, LateFrame, FixFrame, GameSecond, WorldSecond };
enum class TimerState { None, Prepare, Running, Call, Pause, Stop };

// The pooled record of one timer. Callers reach it through an ITimerData.
class TimerOperation final : public IReference {
 public:
  void Born() override {}
  void Clear() override;

 private:
  friend class ITimerData;
  friend class TimerManager;

  struct Callbacks {
    VeGameAction<> mCallback1;
    VeGameAction<int> mCallback2;
    VeGameAction<const std::string&> mCallback3;
    int mCallbackV1 = 0;
    std::string mCallbackV2;
  };

  void Init(TimerType type);
  void SetDelay(float delay);
  void SetId(const std::string& id);
  void DropId();
  void Pause();
  void Resume();
  void Stop();

  // Moves the timer on by one tick of its kind, into `Call` or `Stop` when it is due or spent.
  void Examine();
  void Start();
  bool CheckFrame();
  bool CheckSecond();
  void Call();

  bool CountsSeconds() const;
  double Now() const;

  Handle<TimerManager> manager_;
  TimerType mType = TimerType::GameFrame;
  TimerState mState = TimerState::None;
  bool started_ = false;
  // The first call has been made.
  bool mIsDelayCall = false;
  // Ticks since the last call.
  int64_t mCurFrame = 0;
  // The time of the latest tick until the first call, and of the last call after it.
  double mCurSecond = 0.0;
  // Once started, the ticks left or the time at which the first call is due.
  double mDelay = 0.0;
  float mGap = 1.f;
  int mLoop = 0;
  std::string mId;
  Callbacks callbacks_;
};

// A handle to a timer, cheap to copy and safe to keep: once the timer is gone, every operation
// does nothing. Make the settings before the timer's first tick.
class ITimerData {
 public:
  static constexpr int kEndless = -1;

  ITimerData() = default;
  explicit ITimerData(TimerOperation& timer) : timer_(timer) {}

  // Ticks or seconds between calls, and before the first one.
  ITimerData SetGap(float gap) const;
  ITimerData SetDelay(float delay) const;
  // The calls left, or kEndless.
  ITimerData SetLoop(int count) const;
  // The name under which the manager finds it. An id that is taken stays with the earlier timer.
  ITimerData SetId(const std::string& id) const;

  // A timer may have one callback of each form; they are called in this order.
  ITimerData OnComplete(VeGameAction<> callback) const;
  ITimerData OnComplete(VeGameAction<int> callback, int value) const;
  ITimerData OnComplete(VeGameAction<const std::string&> callback, std::string value) const;

  // Makes it a blank timer of that kind again.
  ITimerData Init(TimerType type) const;
  void Pause() const;
  // The gap to the next call of a timer that counts seconds starts anew.
  void Resume() const;
  // For good; its id is free at once.
  void Stop() const;

  explicit operator bool() const { return static_cast<bool>(timer_); }
  TimerType type() const { return timer_ ? timer_->mType : TimerType{}; }
  TimerState state() const { return timer_ ? timer_->mState : TimerState::None; }
  std::string id() const { return timer_ ? timer_->mId : std::string(); }

 private:
  friend class TimerManager;

  Handle<TimerOperation> timer_;
};

}  // namespace plinkora::framework
