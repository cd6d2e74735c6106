/*
 * Answers module lookups from a cache of plain pointers keyed by class, and asks ModuleEntry on a
 * miss. ModuleEntry's list owns the modules, so a reset must also clear this cache.
 */
#include "framework/runtime/core/module_hub.h"

#include <mutex>
#include <typeindex>

#include "framework/runtime/collections/ex_dictionary.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

// Locked, so that a job can reach the thread module to post its result.
class ModuleCache {
 public:
  VeGameModule* Find(std::type_index type) const {
    const std::lock_guard lock(mutex_);
    return modules_.GetOrDefault(type);
  }
  VeGameModule& Keep(std::type_index type, VeGameModule& module) {
    const std::lock_guard lock(mutex_);
    return *modules_.Set(type, &module);
  }
  void Clear() {
    const std::lock_guard lock(mutex_);
    modules_.Clear();
  }

 private:
  mutable std::mutex mutex_;
  ExDictionary<std::type_index, VeGameModule*> modules_;
};

}  // namespace

void ModuleHub::Clear() { EngineOwned<ModuleCache>().Clear(); }

VeGameModule& ModuleHub::Get(const ModuleType& type) {
  auto& cache = EngineOwned<ModuleCache>();
  VeGameModule* cached = cache.Find(type.id);
  // GetModule runs with the cache unlocked, because a new module's Init may ask the hub for
  // another module, and std::mutex cannot be locked twice by one thread.
  return cached ? *cached : cache.Keep(type.id, ModuleEntry::GetModule(type));
}

}  // namespace plinkora::framework
