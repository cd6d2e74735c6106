#pragma once

#include <string>
#include <string_view>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/main_thread_queue.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/shared_event.h"
#include "platform/plugins/java_bridge.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// The component on the frame host's node. It passes the engine's hooks on to the MonoManager, and
// takes the messages of the native side.
class MonoAgent final : public Behaviour, public JavaMessageReceiver {
 public:
  // The same as MonoManager's RunInEngineThread and Clear.
  static void DelayCall(VeGameAction<> action, float delay);
  static void Clear();

  // The native side calls these by name.
  static void OnReceiveAndroidData(const std::string& text);
  static void OnReceiveIosData(const std::string& text);
  void OnJavaMessage(std::string_view method, const std::string& text) override;

 protected:
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

// The frame host: the framework's one foothold in the scene, reached through ModuleHub::Mono.
// Subscribing and posting are safe on any thread; the rest is for the main thread.
class MonoManager {
 public:
  // The native side finds the host by this name.
  static constexpr std::string_view kHostName = "[Harlux]";

  MonoManager();

  // Makes the host's node, which survives scene loads. No callback runs before this.
  void Init();
  // Drops every subscriber, posted action and routine.
  void Clear();

  // Null, with an error logged, before Init.
  template <class T>
  T* AddComponent() {
    Node* host = HostOrComplain();
    return host ? &host->AddComponent<T>() : nullptr;
  }

  // Runs the action in the next frame, or once `delay` game seconds have passed.
  void RunInEngineThread(VeGameAction<> action, float delay = 0.f);

  // Several routines may share a name.
  RoutineId StartRoutine(Task<> routine, const std::string& name = {});
  void StopRoutine(RoutineId routine) { routines_.Stop(routine); }
  void StopRoutine(const std::string& name) { StopByName(name); }
  void StopByName(const std::string& name);

  // Subscribers are not guarded: one that throws ends that step for the frame. The posted actions
  // run after `update`.
  SharedEvent<> update;
  SharedEvent<> fixedUpdate;
  SharedEvent<> lateUpdate;
  SharedEvent<bool> applicationPause;
  SharedEvent<> applicationQuit;

 private:
  friend class MonoAgent;

  Node* HostOrComplain() const;
  void AddRoutine(const std::string& name, RoutineId routine);

  Handle<MonoAgent> mMono;
  MainThreadQueue posted_;
  ExDictionary<std::string, ExList<RoutineId>> namedRoutines_;
  Routines routines_;
};

}  // namespace plinkora::framework
