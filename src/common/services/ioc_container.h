#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "common/services/container.h"

namespace plinkora::common {

// The service locator: each operation is that of the installed container. While there is none,
// registrations do nothing and every resolve gives null.
class IocContainer {
 public:
  static IContainer* Current();
  static void SetContainer(std::unique_ptr<IContainer> container);
  // Throws std::logic_error when no container is installed.
  static void Build();

  template <class TService, class TImplementer = TService>
  static void RegisterType(const std::string& serviceName = "",
                           LifeStyle life = LifeStyle::Singleton) {
    if (Current()) Current()->RegisterType<TService, TImplementer>(serviceName, life);
  }
  template <class TService, class TImplementer>
  static void Register(const std::string& serviceName = "", LifeStyle life = LifeStyle::Singleton) {
    if (Current()) Current()->Register<TService, TImplementer>(serviceName, life);
  }
  template <class TService>
  static void RegisterInstance(std::shared_ptr<TService> instance,
                               const std::string& serviceName = "") {
    if (Current()) Current()->RegisterInstance<TService>(std::move(instance), serviceName);
  }

  template <class TService>
  static std::shared_ptr<TService> Resolve() {
    return Current() ? Current()->Resolve<TService>() : nullptr;
  }
  template <class TService>
  static std::shared_ptr<TService> ResolveNamed(const std::string& serviceName) {
    return Current() ? Current()->ResolveNamed<TService>(serviceName) : nullptr;
  }
  template <class TService>
  static std::shared_ptr<TService> TryResolve() {
    return Current() ? Current()->TryResolve<TService>() : nullptr;
  }

  static std::shared_ptr<void> Resolve(std::type_index serviceType);
  static std::shared_ptr<void> ResolveNamed(const std::string& serviceName,
                                            std::type_index serviceType);
  static std::shared_ptr<void> TryResolve(std::type_index serviceType);
  static std::shared_ptr<void> TryResolveNamed(const std::string& serviceName,
                                               std::type_index serviceType);
};

// A service that is asked for at each use until the container has it, and kept from then on.
template <class TService>
class LazyService {
 public:
  // Null while it is not registered.
  TService* Find() {
    if (!service_) service_ = IocContainer::TryResolve<TService>();
    return service_.get();
  }
  TService& Or(TService& fallback) { return Find() ? *service_ : fallback; }
  bool found() const { return service_ != nullptr; }

 private:
  std::shared_ptr<TService> service_;
};

}  // namespace plinkora::common
