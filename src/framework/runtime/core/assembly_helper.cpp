/*
 * Keeps a two-level table, assembly name to class name to factory, that Register fills and Create
 * reads. Lookups go through Find, so asking for an unknown name adds no entry.
 */
#include "framework/runtime/core/assembly_helper.h"

#include <utility>

#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct AssemblyTable {
  ExDictionary<std::string, AssemblyHelper::Assembly> sAllAssembly;
};

}  // namespace

void AssemblyHelper::Register(std::string_view assembly, std::string_view className,
                              Factory factory) {
  if (assembly != kGameAssembly && assembly.find("Harlux") == std::string_view::npos) return;
  Assembly& classes = EngineOwned<AssemblyTable>().sAllAssembly.GetOrAdd(std::string(assembly));
  Factory& registered = classes.GetOrAdd(std::string(className));
  // GetOrAdd gives a new name an empty factory, which is how it is told from one already taken; a
  // later factory for a taken name is dropped.
  if (!registered) registered = std::move(factory);
}

const AssemblyHelper::Assembly* AssemblyHelper::FindAssembly(std::string_view name) {
  return EngineOwned<AssemblyTable>().sAllAssembly.Find(std::string(name));
}

std::shared_ptr<Creatable> AssemblyHelper::Create(std::string_view assembly,
                                                  std::string_view className) {
  const Assembly* classes = FindAssembly(assembly);
  const Factory* factory = classes ? classes->Find(std::string(className)) : nullptr;
  return factory ? (*factory)() : nullptr;
}

}  // namespace plinkora::framework
