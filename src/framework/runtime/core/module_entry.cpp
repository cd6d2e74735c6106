#include "framework/runtime/core/module_entry.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace plinkora::framework {
namespace {

struct ModuleList : Owner {
  using Modules = ExList<std::shared_ptr<VeGameModule>>;
  static constexpr int kCapacity = 20;

  Modules sAllModules = Modules(kCapacity);
  Modules retired;
};

// A reset may come from a callback of one of the modules, which is then still on the stack. So
// they are cut off at once, but destroyed only in the next frame.
void RetireAll(ModuleList& list) {
  for (auto& module : list.sAllModules) {
    module->Renew();
    list.retired.push_back(std::move(module));
  }
  list.sAllModules.clear();
  Scheduler::Instance().Post(list, [&list] { list.retired.clear(); });
}

}  // namespace

VeGameModule& ModuleEntry::GetModule(const ModuleType& type) {
  VeGameModule* found = FindModule(type.id);
  return found ? *found : CreateModule(type);
}

VeGameModule& ModuleEntry::CreateModule(const ModuleType& type) {
  const auto module = type.create();
  if (!module) QLogger::ToEx(fmt::format("Can Not Create Module '{}'.", TypeName(type.id)));
  EngineOwned<ModuleList>().sAllModules.push_back(module);
  module->OnEvent(ModuleState::Init);
  return *module;
}

void ModuleEntry::OnEvent(ModuleState state) {
  if (state == ModuleState::Dispose) {
    ReferencePool::ClearAll();
    ModuleHub::Mono().Clear();
  }

  auto& list = EngineOwned<ModuleList>();
  std::ranges::stable_sort(list.sAllModules, {}, &VeGameModule::priority);
  // By index, because a module that is made meanwhile joins the end and must be told too.
  for (int index = 0; index < list.sAllModules.Count(); ++index) {
    list.sAllModules[index]->OnEvent(state);
  }

  if (state == ModuleState::Dispose) {
    RetireAll(list);
    ModuleHub::Clear();
  }
}

VeGameModule* ModuleEntry::FindModule(const std::type_info& type) {
  for (const auto& module : EngineOwned<ModuleList>().sAllModules) {
    const VeGameModule& candidate = *module;
    if (typeid(candidate) == type) return module.get();
  }
  return nullptr;
}

}  // namespace plinkora::framework
