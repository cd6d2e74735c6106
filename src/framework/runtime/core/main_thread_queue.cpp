#include "framework/runtime/core/main_thread_queue.h"

#include <utility>

#include "platform/core/clock.h"

namespace plinkora::framework {

void MainThreadQueue::Post(VeGameAction<> action) { mActions.Add({0.0, std::move(action)}); }

void MainThreadQueue::PostDelayed(VeGameAction<> action, float delay) {
  mDelayed.Add({Clock::Instance().gameTime() + delay, std::move(action)});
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
  lane.TakeDue(batch_);
  // By index, because an action may clear the queue.
  for (size_t index = 0; index < batch_.size(); ++index) {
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

void MainThreadQueue::Lane::TakeDue(std::vector<DelayedQueueItem>& batch) {
  const auto isDue = [now = Clock::Instance().gameTime()](const DelayedQueueItem& item) {
    return IsDue(item.time, now);
  };
  const std::lock_guard lock(mutex);
  for (DelayedQueueItem& item : items) {
    if (isDue(item)) batch.push_back({item.time, std::move(item.action)});
  }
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
