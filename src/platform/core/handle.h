#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace plinkora {

// Tells whether an Owner still lives: `expired()` once it is gone.
using Lifetime = std::weak_ptr<const void>;

// Something that handles can point to and that subscriptions, tweens and posted calls can belong
// to. Derive from it, or keep one as a member.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Lifetime lifetime() const { return alive_; }
  bool Owns(const Lifetime& other) const {
    return !other.owner_before(alive_) && !alive_.owner_before(other);
  }

  // Empties every handle taken so far and ends all that belongs to this owner, as its destruction
  // would. A pool calls it when a record comes back, so that a stale handle does nothing.
  void Renew() { alive_ = std::make_shared<char>(); }

 private:
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

// A weak pointer to an Owner: empty once the target is gone. Going through an empty handle throws
// instead of crashing, so the engine logs the mistake and the frame goes on.
template <class T>
class Handle {
 public:
  Handle() = default;
  // NOLINTBEGIN(google-explicit-constructor): a handle stands wherever a pointer would.
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), lifetime_(target.lifetime()) {}
  Handle(T* target) : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : Handle(static_cast<T*>(other.get())) {}
  // NOLINTEND(google-explicit-constructor)

  T* get() const { return lifetime_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (target == nullptr) throw std::logic_error("use of an empty handle");
    return *target;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace plinkora
