#pragma once

#include <memory>
#include <string>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/timer_operation.h"

namespace plinkora::framework {

// Calls back after a number of frames or seconds, once or again and again. What a callback throws
// is logged. Main thread only.
//
//   ModuleHub::Timer().GameSecond([] { Autosave(); }).SetGap(5.f).SetId("autosave");
//   ModuleHub::Timer().WaitUpdate(3, [](int lives) { Respawn(lives); }, 2);
class TimerManager final : public VeGameModule {
 public:
  // `call` is a callback, or a callback and the int or text to pass to it. The plain forms call at
  // their first tick and then every tick or second; the Wait forms call once.
  ITimerData Update(auto... call) { return Every(TimerType::GameFrame).OnComplete(call...); }
  ITimerData LateUpdate(auto... call) { return Every(TimerType::LateFrame).OnComplete(call...); }
  ITimerData FixUpdate(auto... call) { return Every(TimerType::FixFrame).OnComplete(call...); }
  ITimerData GameSecond(auto... call) { return Every(TimerType::GameSecond).OnComplete(call...); }
  ITimerData WorldSecond(auto... call) { return Every(TimerType::WorldSecond).OnComplete(call...); }

  ITimerData WaitUpdate(int frames, auto... call) {
    return Once(TimerType::GameFrame, static_cast<float>(frames)).OnComplete(call...);
  }
  ITimerData WaitLateUpdate(int frames, auto... call) {
    return Once(TimerType::LateFrame, static_cast<float>(frames)).OnComplete(call...);
  }
  ITimerData WaitFixUpdate(int steps, auto... call) {
    return Once(TimerType::FixFrame, static_cast<float>(steps)).OnComplete(call...);
  }
  ITimerData WaitGameSecond(float seconds, auto... call) {
    return Once(TimerType::GameSecond, seconds).OnComplete(call...);
  }
  ITimerData WaitWorldSecond(float seconds, auto... call) {
    return Once(TimerType::WorldSecond, seconds).OnComplete(call...);
  }
  ITimerData Add(TimerType type, float delay, int count, VeGameAction<> callback, float gap = 1.f);

  // An unknown id is ignored. Stop lets the timer go at its next tick; Remove, at once.
  bool Contains(const std::string& id) const { return mDicTimers.ContainsKey(id); }
  void Pause(const std::string& id) { mDicTimers.GetOrDefault(id).Pause(); }
  void Resume(const std::string& id) { mDicTimers.GetOrDefault(id).Resume(); }
  void Stop(const std::string& id) { mDicTimers.GetOrDefault(id).Stop(); }
  void Remove(const std::string& id) { Remove(mDicTimers.GetOrDefault(id)); }
  void Remove(const ITimerData& timer);

  void PauseAll();
  void ResumeAll();
  void StopAll();

  int priority() const override { return ModulePriorityId::kTimer; }
  void OnEvent(ModuleState state) override;

 private:
  friend class TimerOperation;

  ITimerData Every(TimerType type) { return Add(type, 0.f, ITimerData::kEndless, nullptr); }
  ITimerData Once(TimerType type, float delay) { return Add(type, delay, 1, nullptr); }
  void Register(TimerOperation& timer);
  void Unregister(const TimerOperation& timer);
  void Tick(TimerType type);

  ExList<std::shared_ptr<TimerOperation>> mAllTimers;
  ExList<std::shared_ptr<TimerOperation>> mCallList;
  ExList<ITimerData> mDelList;
  ExDictionary<std::string, ITimerData> mDicTimers;
};

}  // namespace plinkora::framework
