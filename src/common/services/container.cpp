/*
 * Keeps each binding in a map under the pair of service type and name, so one type can be bound
 * once per name. The throwing resolve goes through the null-giving one, which makes or reuses the
 * instance as the binding's life style says.
 */
#include "common/services/container.h"

#include <stdexcept>

#include <fmt/format.h>

namespace plinkora::common {

std::shared_ptr<void> IContainer::ResolveNamed(const std::string& serviceName,
                                               std::type_index serviceType) {
  if (auto service = TryResolveNamed(serviceName, serviceType)) return service;
  throw std::runtime_error(
      fmt::format("no service {} is registered under \"{}\"", serviceType.name(), serviceName));
}

std::shared_ptr<void> InjectorContainer::TryResolveNamed(const std::string& serviceName,
                                                         std::type_index serviceType) {
  if (!bindings_) return nullptr;
  const auto found = bindings_->find({serviceType, serviceName});
  if (found == bindings_->end()) return nullptr;

  Binding& binding = found->second;
  if (binding.life != LifeStyle::Singleton) return binding.make();
  // The factory runs at the first resolve. One that gave null would be asked again next time.
  if (!binding.shared) binding.shared = binding.make();
  return binding.shared;
}

void InjectorContainer::Bind(std::type_index serviceType, const std::string& serviceName,
                             Factory make, LifeStyle life) {
  if (!bindings_) throw std::logic_error("build the container before registering a service");
  // Replacing a binding also drops its shared instance, so the next resolve makes a new one, while
  // earlier holders keep theirs.
  bindings_->insert_or_assign({serviceType, serviceName}, Binding{std::move(make), life});
}

}  // namespace plinkora::common
