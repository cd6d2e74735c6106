#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace plinkora {

// The components that templates may name. Each layer has a function that adds its own.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <class T>
  void Add(std::string name) {
    factories_[std::move(name)] = &MakeComponent<T>;
  }
  // Null for an unknown name.
  Component::Factory Find(std::string_view name) const;

 private:
  std::map<std::string, Component::Factory, std::less<>> factories_;
};

}  // namespace plinkora
