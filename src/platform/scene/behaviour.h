#pragma once

#include <string_view>
#include <utility>

#include "platform/core/event.h"
#include "platform/core/routines.h"
#include "platform/core/scheduler.h"
#include "platform/scene/component.h"

namespace plinkora {

// A component that acts over time: it gets the frame hooks and owns invokes and routines.
// Routines end when the node becomes inactive; invokes go on until the behaviour is destroyed.
class Behaviour : public Component {
 public:
  // Delays are in game seconds. A name may be pending several times; cancelling ends them all.
  void Invoke(std::string_view name, float delay, Action call);
  void InvokeRepeating(std::string_view name, float delay, float interval, Action call);
  void CancelInvoke(std::string_view name);
  void CancelInvokes();
  bool IsInvoking(std::string_view name) const;

  template <class T>
  RoutineId StartRoutine(Task<T> routine) {
    return routines_.Start(std::move(routine));
  }
  void StopRoutine(RoutineId id) { routines_.Stop(id); }
  void StopAllRoutines() { routines_.StopAll(); }

 protected:
  // Once, before the first of the hooks below. All run only while `activeAndEnabled()`.
  virtual void Start() {}
  // Once for each Clock::kFixedStepSeconds of game time that has passed.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  // After this frame's tweens, invokes and routines.
  virtual void LateUpdate() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class World;

  void JoinFrameLoop() final;
  void StopWithNode() final { routines_.StopAll(); }

  bool inFrameLoop_ = false;
  bool started_ = false;
  Routines routines_;
};

}  // namespace plinkora
