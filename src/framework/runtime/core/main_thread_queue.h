#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

// Actions that any thread posts and the main thread runs. No lock is held while one runs, so an
// action may post more; those wait for the next frame.
class MainThreadQueue {
 public:
  // Gets what an action throws; the other actions still run.
  using ErrorHandler = void (*)(const std::exception&);

  // Made on the main thread.
  explicit MainThreadQueue(ErrorHandler onError) : onError_(onError) {}

  void Post(VeGameAction<> action);
  // The delay is in game seconds. The game clock belongs to the main thread, so another thread's
  // post counts from the frame that takes it.
  void PostDelayed(VeGameAction<> action, float delay);

  // Main thread only. Runs the posted actions and then the due ones, each in posting order.
  void Run();
  // Main thread only. Drops every action, the rest of a running batch included.
  void Clear();

 private:
  struct DelayedQueueItem {
    // Unset until the main thread has stamped it.
    std::optional<double> time;
    float delay = 0.f;
    VeGameAction<> action;
  };
  struct Lane {
    void Add(DelayedQueueItem item);
    void TakeDue(std::vector<DelayedQueueItem>& batch, double now);
    void Clear();

    std::mutex mutex;
    std::vector<DelayedQueueItem> items;
    // Lets an idle frame pass without taking the lock.
    std::atomic<int> count = 0;
  };

  void RunDue(Lane& lane);

  ErrorHandler onError_;
  const std::thread::id mainThread_ = std::this_thread::get_id();
  Lane mActions;
  Lane mDelayed;
  std::vector<DelayedQueueItem> batch_;
};

}  // namespace plinkora::framework
