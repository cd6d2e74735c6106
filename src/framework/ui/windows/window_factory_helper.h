#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/ui/windows/bu_controller.h"
#include "platform/core/log.h"

namespace plinkora::framework {

// Keeps the one controller of each window class, from its first use until it is closed.
//
// Classes are told apart by their simple names. While one of two classes with the same name is
// cached, the other is neither found nor made.
class WindowFactoryHelper {
 public:
  // By class name, in order of creation.
  static const ExDictionary<std::string, WindowRef>& cacheObjs();
  // A copy, for walks in which windows may come and go.
  static std::vector<WindowRef> ListAll();

  template <std::derived_from<BUController> Window>
  static Window* Find() {
    return dynamic_cast<Window*>(cacheObjs().GetOrDefault(KeyOf<Window>()).get());
  }
  template <std::derived_from<BUController> Window>
  static Window* Get() {
    const std::string key = KeyOf<Window>();
    if (!cacheObjs().ContainsKey(key)) Add(key, std::make_shared<Window>());
    return Find<Window>();
  }

  template <std::derived_from<BUController> Window>
  static void Remove() {
    Remove(KeyOf<Window>());
  }
  static void Remove(const std::string& name);
  static void Remove(const BUController& window) { Remove(window.name); }

  // The cached windows that share this one's UI module, itself among them.
  static std::vector<WindowRef> FindModules(const BUController& window);
  static void RemoveModules(const BUController& window);

  static void DisposeObj(BUController& window) { window.OnDispose(); }
  // Disposes of every controller and forgets it.
  static void Clear();

 private:
  template <class Window>
  static std::string KeyOf() {
    return TypeName(typeid(Window));
  }
  static void Add(const std::string& key, const WindowRef& window);
};

}  // namespace plinkora::framework
