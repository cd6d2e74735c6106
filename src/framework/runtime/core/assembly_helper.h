#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/runtime/collections/ex_dictionary.h"

namespace plinkora::framework {

// The base of every class that can be made by name. Inherit it virtually.
class Creatable {
 public:
  virtual ~Creatable() = default;
};

// Makes objects of classes that a build may or may not have, such as the adapters of outside
// services. An assembly is a named group of such classes. Main thread only.
class AssemblyHelper {
 public:
  using Factory = std::function<std::shared_ptr<Creatable>()>;
  using Assembly = ExDictionary<std::string, Factory>;

  static constexpr std::string_view kGameAssembly = "Plinkora";
  static constexpr std::string_view kBugly = "Harlux.SDK.Bugly";
  static constexpr std::string_view kAppsflyer = "Harlux.SDK.Appsflyer";
  static constexpr std::string_view kNativeBase = "Harlux.Native.Base";
  static constexpr std::string_view kFireBase = "Harlux.SDK.Firebase";
  static constexpr std::string_view kOneSignal = "Harlux.SDK.OneSignal";

  // The first class of a name stays. Only the game's assembly and those with "Harlux" in their
  // name take any.
  static void Register(std::string_view assembly, std::string_view className, Factory factory);
  template <std::derived_from<Creatable> T>
  static void Register(std::string_view assembly, std::string_view className) {
    Register(assembly, className, [] { return std::make_shared<T>(); });
  }

  // Null when nothing is registered under the name.
  static const Assembly* FindAssembly(std::string_view name);
  // Null when the assembly or the class is missing, or the class is not a T.
  template <class T>
  static std::shared_ptr<T> CreateInstance(std::string_view assembly, std::string_view className) {
    return std::dynamic_pointer_cast<T>(Create(assembly, className));
  }
  template <class T>
  static std::shared_ptr<T> CreateGameInstance(std::string_view className) {
    return CreateInstance<T>(kGameAssembly, className);
  }

 private:
  static std::shared_ptr<Creatable> Create(std::string_view assembly, std::string_view className);
};

}  // namespace plinkora::framework
