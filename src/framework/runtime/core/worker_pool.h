#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/event.h"

namespace plinkora::framework {

// Threads that run jobs, started as they are needed. Safe on any thread.
class WorkerPool {
 public:
  explicit WorkerPool(int maxJobs) : maxJobs_(maxJobs) {}
  // Waits for every job.
  ~WorkerPool();

  // Blocks while `maxJobs` jobs are unfinished. The job must not throw.
  void Run(Action job);
  void WaitUntilIdle();

 private:
  void Work();

  const int maxJobs_;
  std::mutex mutex_;
  std::condition_variable jobQueued_;
  std::condition_variable jobFinished_;
  std::deque<Action> queued_;
  int unfinished_ = 0;
  bool stopping_ = false;
  // Last, so that they are joined before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace plinkora::framework
