#pragma once

#include <mutex>
#include <utility>

#include "platform/core/event.h"

namespace plinkora::framework {

// An Event that any thread may subscribe to and unsubscribe from. Subscribers run on the raising
// thread, with no lock held.
template <class... Args>
class SharedEvent {
 public:
  Subscription Subscribe(const Owner& owner, typename Event<Args...>::Callback callback) {
    const std::lock_guard lock(mutex_);
    return event_.Subscribe(owner, std::move(callback));
  }
  void Unsubscribe(Subscription token) {
    const std::lock_guard lock(mutex_);
    event_.Unsubscribe(token);
  }
  void Unsubscribe(const Owner& owner) {
    const std::lock_guard lock(mutex_);
    event_.Unsubscribe(owner);
  }
  void Clear() {
    const std::lock_guard lock(mutex_);
    event_.Clear();
  }

  void Raise(Args... args) const { Snapshot().Raise(args...); }

 private:
  Event<Args...> Snapshot() const {
    const std::lock_guard lock(mutex_);
    return event_;
  }

  mutable std::mutex mutex_;
  Event<Args...> event_;
};

}  // namespace plinkora::framework
