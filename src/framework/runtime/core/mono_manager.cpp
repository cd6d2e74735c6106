/*
 * Connects the engine's hooks to the framework. MonoAgent, the component that Init puts on the
 * host node, keeps no state: its hooks raise the events of the one MonoManager, and Update also
 * runs the posted actions. MonoManager holds the subscribers, the action queue and the routines,
 * with an index of routine ids by name.
 */
#include "framework/runtime/core/mono_manager.h"

#include <cmath>
#include <utility>

#include "framework/runtime/telemetry/plugin_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/trans_util.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"

namespace plinkora::framework {
namespace {

// Anything shorter counts as no delay.
constexpr float kShortestDelay = 0.001f;

}  // namespace

MonoManager& ModuleHub::Mono() { return EngineOwned<MonoManager>(); }

void MonoAgent::DelayCall(VeGameAction<> action, float delay) {
  ModuleHub::Mono().RunInEngineThread(std::move(action), delay);
}

void MonoAgent::Clear() { ModuleHub::Mono().Clear(); }

void MonoAgent::OnReceiveAndroidData(const std::string& text) {
  Log::Info("VB___Engine 收到Android消息 " + text);
  PluginMessageHandler::OnReceiveAndroidMessage(text);
}

void MonoAgent::OnReceiveIosData(const std::string& text) {
  Log::Info("VB___Engine 收到OC消息 " + text);
  PluginMessageHandler::OnReceiveiOSMessage(text);
}

// Any other method name is ignored.
void MonoAgent::OnJavaMessage(std::string_view method, const std::string& text) {
  if (method == "OnReceiveAndroidData") OnReceiveAndroidData(text);
  if (method == "OnReceiveIosData") OnReceiveIosData(text);
}

void MonoAgent::FixedUpdate() { ModuleHub::Mono().fixedUpdate.Raise(); }

void MonoAgent::Update() {
  MonoManager& mono = ModuleHub::Mono();
  mono.update.Raise();
  // Not reached when a subscriber above throws; the actions then stay queued for a later Update.
  mono.posted_.Run();
}

void MonoAgent::LateUpdate() { ModuleHub::Mono().lateUpdate.Raise(); }

void MonoAgent::OnApplicationPause(bool paused) {
  ModuleHub::Mono().applicationPause.Raise(paused);
}

void MonoAgent::OnApplicationQuit() { ModuleHub::Mono().applicationQuit.Raise(); }

// The routines end with the scene, while the services that they use are still there.
void MonoAgent::OnDestroy() { ModuleHub::Mono().routines_.StopAll(); }

MonoManager::MonoManager() : posted_([](const std::exception& error) { QLogger::LogEx(error); }) {}

void MonoManager::Init() {
  // A second host would tick every module twice.
  if (mMono) return;
  mMono = TransUtil::CreateDontSaveGo(std::string(kHostName)).AddComponent<MonoAgent>();
}

// The host component stays, so the hooks go on firing and new subscribers are served without
// another Init.
void MonoManager::Clear() {
  routines_.StopAll();
  namedRoutines_.Clear();
  update.Clear();
  fixedUpdate.Clear();
  lateUpdate.Clear();
  applicationPause.Clear();
  applicationQuit.Clear();
  posted_.Clear();
}

void MonoManager::RunInEngineThread(VeGameAction<> action, float delay) {
  // A delay of 0.0005 takes the undelayed lane, one of 0.5 the delayed lane.
  if (std::abs(delay) > kShortestDelay) {
    posted_.PostDelayed(std::move(action), delay);
  } else {
    posted_.Post(std::move(action));
  }
}

RoutineId MonoManager::StartRoutine(Task<> routine, const std::string& name) {
  const RoutineId id = routines_.Start(std::move(routine));
  if (!name.empty()) AddRoutine(name, id);
  return id;
}

void MonoManager::StopByName(const std::string& name) {
  ExList<RoutineId>* named = namedRoutines_.Find(name);
  if (named == nullptr) return;
  // The list is emptied first and a local copy is walked, so a change to this name's list during a
  // stop cannot disturb the loop. The name itself stays, with an empty list.
  for (const RoutineId routine : std::exchange(*named, {})) routines_.Stop(routine);
}

Node* MonoManager::HostOrComplain() const {
  if (mMono) return &mMono->node();
  QLogger::Error("Please Call VellixApp.Init() In Start Function\n");
  return nullptr;
}

void MonoManager::AddRoutine(const std::string& name, RoutineId routine) {
  ExList<RoutineId>& named = namedRoutines_.GetOrAdd(name);
  // Ended routines are dropped here, so a name that is used again and again does not pile up ids:
  // with 4 ended and 7 running, adding 9 leaves 7 and 9.
  std::erase_if(named, [this](RoutineId each) { return !routines_.IsRunning(each); });
  named.push_back(routine);
}

}  // namespace plinkora::framework
