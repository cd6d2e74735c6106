#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace plinkora {

using Action = std::function<void()>;

// Names one subscription of one event.
enum class Subscription : uint64_t { None = 0 };

// A list of callbacks that run in subscription order. Main thread only.
//
// Raising walks a snapshot, so a callback may subscribe, unsubscribe or destroy the event itself;
// the change shows from the next raise on. A subscriber whose owner is gone is never called.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Subscription Subscribe(const Owner& owner, Callback callback) {
    const auto token = static_cast<Subscription>(++lastToken_);
    Rewrite([](const Subscriber&) {
      return false;
    }).push_back({token, owner.lifetime(), std::move(callback)});
    return token;
  }
  // Replaces the owner's earlier subscriptions, so that it is called exactly once.
  Subscription Resubscribe(const Owner& owner, Callback callback) {
    Unsubscribe(owner);
    return Subscribe(owner, std::move(callback));
  }
  void Unsubscribe(Subscription token) {
    Rewrite([token](const Subscriber& each) { return each.token == token; });
  }
  void Unsubscribe(const Owner& owner) {
    Rewrite([&owner](const Subscriber& each) { return owner.Owns(each.owner); });
  }
  void Clear() { subscribers_.reset(); }

  bool empty() const {
    return !subscribers_ ||
           std::all_of(subscribers_->begin(), subscribers_->end(),
                       [](const Subscriber& each) { return each.owner.expired(); });
  }

  // An exception from a subscriber reaches the caller, and the later subscribers are not called.
  void Raise(Args... args) const {
    ForEach([&](const Callback& callback) { callback(args...); });
  }
  // Hands over each subscriber in turn, for callers that guard them one by one.
  template <class Visit>
  void ForEach(Visit visit) const {
    const auto snapshot = subscribers_;
    if (!snapshot) return;
    for (const Subscriber& each : *snapshot) {
      if (!each.owner.expired()) visit(each.callback);
    }
  }

 private:
  struct Subscriber {
    Subscription token;
    Lifetime owner;
    Callback callback;
  };
  using List = std::vector<Subscriber>;

  // Changes go to a fresh list, which makes the snapshot of a raise a pointer copy.
  template <class Predicate>
  List& Rewrite(Predicate drop) {
    auto kept = subscribers_ ? std::make_shared<List>(*subscribers_) : std::make_shared<List>();
    std::erase_if(*kept,
                  [&](const Subscriber& each) { return each.owner.expired() || drop(each); });
    subscribers_ = kept;
    return *kept;
  }

  std::shared_ptr<const List> subscribers_;
  uint64_t lastToken_ = 0;
};

}  // namespace plinkora
