/*
 * Forwards the static calls to one installed container, which this code owns. Install it with
 * SetContainer, then call Build, then register and resolve.
 */
#include "common/services/ioc_container.h"

#include <stdexcept>

#include "platform/core/engine_owned.h"

namespace plinkora::common {
namespace {

std::unique_ptr<IContainer>& InstalledContainer() {
  return EngineOwned<std::unique_ptr<IContainer>>();
}

}  // namespace

IContainer* IocContainer::Current() { return InstalledContainer().get(); }

void IocContainer::SetContainer(std::unique_ptr<IContainer> container) {
  // The former container is destroyed here, so a pointer kept from Current() must not outlive this
  // call. Passing null uninstalls it.
  InstalledContainer() = std::move(container);
}

void IocContainer::Build() {
  if (!Current()) throw std::logic_error("no service container is installed");
  Current()->Build();
}

std::shared_ptr<void> IocContainer::Resolve(std::type_index serviceType) {
  // Null stands only for an absent container. With one installed, a service that is not registered
  // makes this throw, as does ResolveNamed.
  return Current() ? Current()->Resolve(serviceType) : nullptr;
}

std::shared_ptr<void> IocContainer::ResolveNamed(const std::string& serviceName,
                                                 std::type_index serviceType) {
  return Current() ? Current()->ResolveNamed(serviceName, serviceType) : nullptr;
}

std::shared_ptr<void> IocContainer::TryResolve(std::type_index serviceType) {
  return Current() ? Current()->TryResolve(serviceType) : nullptr;
}

std::shared_ptr<void> IocContainer::TryResolveNamed(const std::string& serviceName,
                                                    std::type_index serviceType) {
  return Current() ? Current()->TryResolveNamed(serviceName, serviceType) : nullptr;
}

}  // namespace plinkora::common
