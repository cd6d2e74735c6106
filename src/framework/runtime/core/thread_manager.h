#pragma once

#include <memory>
#include <utility>

#include "framework/runtime/core/main_thread_queue.h"
#include "framework/runtime/core/module_hub.h"
#include "platform/scene/behaviour.h"

namespace plinkora::framework {

// Moves work off the main thread and back onto it. Safe on any thread.
class IThreadManager {
 public:
  virtual ~IThreadManager() = default;

  virtual void RunAsync(VeGameAction<> action) = 0;
  // In the next frame, or once `delay` game seconds have passed.
  virtual void RunInMainThread(VeGameAction<> action) = 0;
  virtual void RunInMainThread(VeGameAction<> action, float delay) = 0;
};

// Runs the actions that were posted to it, every frame. Posting is safe on any thread.
class ThreadMono final : public Behaviour {
 public:
  ThreadMono();

  void AddAction(VeGameAction<> action) { queue_.Post(std::move(action)); }
  void After(VeGameAction<> action, float delay) { queue_.PostDelayed(std::move(action), delay); }
  void Clear() { queue_.Clear(); }

 protected:
  void Update() override { queue_.Run(); }
  void OnDestroy() override;

 private:
  MainThreadQueue queue_;
};

// The module for worker jobs. What a job throws is logged. A reset of the framework and the end of
// the app both wait for the jobs, so a job must never wait for the main thread.
class ThreadManager final : public VeGameModule, public IThreadManager {
 public:
  static constexpr int kMaxThreads = 6;

  // Blocks the caller while kMaxThreads jobs are running.
  void RunAsync(VeGameAction<> action) override;
  void RunInMainThread(VeGameAction<> action) override;
  void RunInMainThread(VeGameAction<> action, float delay) override;
  // Blocks until no job is running. Not from a job.
  static void WaitForJobs();

  void OnEvent(ModuleState state) override;

 private:
  Handle<ThreadMono> mThreadMono;
};

}  // namespace plinkora::framework
