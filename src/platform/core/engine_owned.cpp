#include "platform/core/engine_owned.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace plinkora {
namespace {

// The program's one global: everything else hangs from it.
std::atomic<InstanceRegistry*> current = nullptr;

}  // namespace

InstanceRegistry::InstanceRegistry() {
  InstanceRegistry* none = nullptr;
  if (!current.compare_exchange_strong(none, this)) {
    throw std::logic_error("an app is already running in this process");
  }
}

InstanceRegistry::~InstanceRegistry() {
  // A destructor may make further instances, or wait for a thread that does; so take them one at a
  // time, and destroy each outside the lock.
  while (std::shared_ptr<void> last = TakeLast()) last.reset();
  current = nullptr;
}

InstanceRegistry& InstanceRegistry::Current() {
  InstanceRegistry* registry = CurrentOrNull();
  if (registry == nullptr) throw std::logic_error("no app is running");
  return *registry;
}

InstanceRegistry* InstanceRegistry::CurrentOrNull() {
  return current.load(std::memory_order_acquire);
}

size_t InstanceRegistry::NextSlot() {
  static std::atomic<size_t> count = 0;
  const size_t slot = count++;
  if (slot >= kMaxTypes) throw std::length_error("too many kinds of single instance");
  return slot;
}

void InstanceRegistry::Adopt(size_t slot, std::shared_ptr<void> instance) {
  const std::lock_guard lock(mutex_);
  slots_[slot].store(instance.get(), std::memory_order_release);
  instances_.emplace_back(slot, std::move(instance));
}

std::shared_ptr<void> InstanceRegistry::TakeLast() {
  const std::lock_guard lock(mutex_);
  if (instances_.empty()) return nullptr;
  auto [slot, instance] = std::move(instances_.back());
  instances_.pop_back();
  slots_[slot] = nullptr;
  return instance;
}

void ThrowNotInstalled(const std::type_info& service) {
  throw std::logic_error("no " + TypeName(service) + " has been installed");
}

}  // namespace plinkora
