#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace plinkora {

// Owns every single instance of the running app and destroys them in reverse order of creation,
// so that a process can stop the app and start it afresh. The engine holds one; a test that needs
// no frames may keep one on its stack. Only one exists at a time. Look-ups are safe on any thread.
class InstanceRegistry {
 public:
  InstanceRegistry();
  ~InstanceRegistry();
  InstanceRegistry(const InstanceRegistry&) = delete;
  InstanceRegistry& operator=(const InstanceRegistry&) = delete;

  // Throws when no app is running.
  static InstanceRegistry& Current();
  static InstanceRegistry* CurrentOrNull();

  template <class T>
  T* Find() const {
    return static_cast<T*>(slots_[SlotOf<T>()].load(std::memory_order_acquire));
  }

  template <class T>
  T& FindOrCreate() {
    if (T* found = Find<T>()) return *found;
    const std::lock_guard lock(mutex_);
    T* found = Find<T>();
    return found ? *found : Install<T>(std::make_unique<T>());
  }

  // From now on `instance` is the T. An earlier one lives on, unreachable, until the app stops.
  template <class T>
  T& Install(std::unique_ptr<T> instance) {
    T& installed = *instance;
    Adopt(SlotOf<T>(), std::move(instance));
    return installed;
  }

 private:
  static constexpr size_t kMaxTypes = 1024;

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  static size_t NextSlot();
  void Adopt(size_t slot, std::shared_ptr<void> instance);
  std::shared_ptr<void> TakeLast();

  std::array<std::atomic<void*>, kMaxTypes> slots_{};
  std::vector<std::pair<size_t, std::shared_ptr<void>>> instances_;
  std::recursive_mutex mutex_;
};

// The running app's one T, made on first use. This is what stands behind every `Instance()`.
template <class T>
T& EngineOwned() {
  return InstanceRegistry::Current().FindOrCreate<T>();
}

// The running app's T, or null when there is none (yet, or any more): safe in destructors.
template <class T>
T* FindEngineOwned() {
  InstanceRegistry* registry = InstanceRegistry::CurrentOrNull();
  return registry ? registry->Find<T>() : nullptr;
}

// Hands in a service that needs arguments, or the implementation of an interface T.
template <class T>
T& InstallEngineOwned(std::unique_ptr<T> instance) {
  return InstanceRegistry::Current().Install<T>(std::move(instance));
}

[[noreturn]] void ThrowNotInstalled(const std::type_info& service);

// A service that the host must have installed. Throws when it has not.
template <class T>
T& Installed() {
  T* service = FindEngineOwned<T>();
  if (service == nullptr) ThrowNotInstalled(typeid(T));
  return *service;
}

}  // namespace plinkora
