/*
 * Collects actions from any thread in two locked lanes, immediate and delayed, and runs them on
 * the main thread. Run moves what is due from a lane into a batch under the lock, then calls the
 * batch unlocked.
 */
#include "framework/runtime/core/main_thread_queue.h"

#include <utility>

#include "platform/core/clock.h"

namespace plinkora::framework {

void MainThreadQueue::Post(VeGameAction<> action) {
  mActions.Add({.time = 0.0, .action = std::move(action)});
}

void MainThreadQueue::PostDelayed(VeGameAction<> action, float delay) {
  std::optional<double> time;
  // On another thread the time stays unset, and TakeDue stamps it: a delay of 2 first seen at game
  // time 10 gives 12.
  if (std::this_thread::get_id() == mainThread_) time = Clock::Instance().gameTime() + delay;
  mDelayed.Add({.time = time, .delay = delay, .action = std::move(action)});
}

void MainThreadQueue::Run() {
  RunDue(mActions);
  RunDue(mDelayed);
}

void MainThreadQueue::Clear() {
  mActions.Clear();
  mDelayed.Clear();
  batch_.clear();
}

void MainThreadQueue::RunDue(Lane& lane) {
  if (lane.count == 0) return;
  batch_.clear();
  lane.TakeDue(batch_, Clock::Instance().gameTime());
  // NOLINTNEXTLINE(modernize-loop-convert): by index, because an action may clear the queue.
  for (size_t index = 0; index < batch_.size(); ++index) {
    // Moved to a local, so that an action that clears the queue does not destroy itself while
    // running.
    const VeGameAction<> action = std::move(batch_[index].action);
    try {
      action();
    } catch (const std::exception& error) {
      onError_(error);
    }
  }
}

void MainThreadQueue::Lane::Add(DelayedQueueItem item) {
  const std::lock_guard lock(mutex);
  items.push_back(std::move(item));
  ++count;
}

void MainThreadQueue::Lane::TakeDue(std::vector<DelayedQueueItem>& batch, double now) {
  const auto isDue = [now](const DelayedQueueItem& item) { return IsDue(*item.time, now); };
  const std::lock_guard lock(mutex);
  for (DelayedQueueItem& item : items) {
    if (!item.time) item.time = now + item.delay;
    if (isDue(item)) batch.push_back({.time = item.time, .action = std::move(item.action)});
  }
  // The same `now` selects the same items as the loop above, so exactly those whose action was
  // moved out are erased.
  count -= static_cast<int>(std::erase_if(items, isDue));
}

void MainThreadQueue::Lane::Clear() {
  // Destroyed after the lock is released, in case what an action holds posts as it goes.
  std::vector<DelayedQueueItem> dropped;
  const std::lock_guard lock(mutex);
  dropped.swap(items);
  count = 0;
}

}  // namespace plinkora::framework
