/*
 * Hands queued jobs to threads that are added as the load grows, with one mutex over the queue,
 * the count of unfinished jobs and the stop flag.
 */
#include "framework/runtime/core/worker_pool.h"

#include <utility>

namespace plinkora::framework {

WorkerPool::~WorkerPool() {
  WaitUntilIdle();
  // Waiting comes first because Work returns on stopping_ without looking at the queue.
  const std::lock_guard lock(mutex_);
  stopping_ = true;
  jobQueued_.notify_all();
}

void WorkerPool::Run(Action job) {
  std::unique_lock lock(mutex_);
  jobFinished_.wait(lock, [this] { return unfinished_ < maxJobs_; });
  // The count covers queued and running jobs. With 2 threads and 1 unfinished job a thread is
  // free; with 2 unfinished, a third thread starts.
  if (unfinished_ == std::ssize(threads_)) threads_.emplace_back([this] { Work(); });
  ++unfinished_;
  queued_.push_back(std::move(job));
  jobQueued_.notify_one();
}

void WorkerPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  jobFinished_.wait(lock, [this] { return unfinished_ == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    jobQueued_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    Action job = std::move(queued_.front());
    queued_.pop_front();

    lock.unlock();
    job();
    // What the job holds goes before anyone hears that it has finished.
    job = nullptr;
    lock.lock();

    --unfinished_;
    // Run and WaitUntilIdle wait here for different conditions, so waking just one waiter could
    // pick the wrong one.
    jobFinished_.notify_all();
  }
}

}  // namespace plinkora::framework
