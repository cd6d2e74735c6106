#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "framework/runtime/core/ve_game_module.h"

namespace plinkora::framework {

// A module class, named at run time.
struct ModuleType {
  template <std::derived_from<VeGameModule> T>
  static ModuleType Of() {
    return {typeid(T), []() -> std::shared_ptr<VeGameModule> { return std::make_shared<T>(); }};
  }

  const std::type_info& id;
  std::shared_ptr<VeGameModule> (*create)();
};

// The list of live modules. Main thread only.
class ModuleEntry {
 public:
  // The module of exactly this class, made when there is none.
  template <class T>
  static T& GetModule() {
    return static_cast<T&>(GetModule(ModuleType::Of<T>()));
  }
  static VeGameModule& GetModule(const ModuleType& type);
  // The module of exactly this class, or null.
  template <class T>
  static T* FindModule() {
    return static_cast<T*>(FindModule(typeid(T)));
  }
  // Makes a module, lists it and sends it Init.
  static VeGameModule& CreateModule(const ModuleType& type);

  // Tells every module, in order of priority. Dispose first empties the reference pools and the
  // frame host, and afterwards forgets the modules.
  static void OnEvent(ModuleState state);

 private:
  static VeGameModule* FindModule(const std::type_info& type);
};

}  // namespace plinkora::framework
