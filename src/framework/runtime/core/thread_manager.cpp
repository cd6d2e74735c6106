#include "framework/runtime/core/thread_manager.h"

#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/core/worker_pool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"

namespace plinkora::framework {
namespace {

struct Workers {
  WorkerPool pool{ThreadManager::kMaxThreads};
};

void RunJob(const VeGameAction<>& action) {
  try {
    QLogger::Guard<VeGameException>(action, "Thread Error ");
  } catch (...) {
    Log::Error("a worker job failed: " + Describe(std::current_exception()));
  }
}

}  // namespace

ThreadManager& ModuleHub::Thread() { return Get<ThreadManager>(); }

ThreadMono::ThreadMono()
    : queue_([](const std::exception& error) { QLogger::Error(error.what()); }) {}

// Jobs may post here and use the services, which go right after the scene.
void ThreadMono::OnDestroy() { ThreadManager::WaitForJobs(); }

void ThreadManager::RunAsync(VeGameAction<> action) {
  EngineOwned<Workers>().pool.Run([action = std::move(action)] { RunJob(action); });
}

void ThreadManager::RunInMainThread(VeGameAction<> action) {
  mThreadMono->AddAction(std::move(action));
}

void ThreadManager::RunInMainThread(VeGameAction<> action, float delay) {
  if (delay > 0.f) {
    mThreadMono->After(std::move(action), delay);
  } else {
    RunInMainThread(std::move(action));
  }
}

void ThreadManager::WaitForJobs() {
  if (auto* workers = FindEngineOwned<Workers>()) workers->pool.WaitUntilIdle();
}

void ThreadManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) {
    mThreadMono = ModuleHub::Mono().AddComponent<ThreadMono>();
    return;
  }
  // A job may still be using this module, and must not make the next one from its own thread.
  WaitForJobs();
  if (mThreadMono) mThreadMono->Clear();
}

}  // namespace plinkora::framework
