#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace plinkora::common {

enum class LifeStyle {
  // A new instance for every resolve.
  Transient,
  // One instance, made on the first resolve.
  Singleton,
};

// Services by their interface, and optionally by a name. A later registration replaces an earlier
// one. The resolves that take a type value return a pointer to the service type.
class IContainer {
 public:
  virtual ~IContainer() = default;

  // Comes before every registration, and discards any made before.
  virtual void Build() = 0;

  // The only registration that keeps its name; a named one is found by the named resolves alone.
  template <class TService, class TImplementer = TService>
  void RegisterType(const std::string& serviceName = "", LifeStyle life = LifeStyle::Singleton) {
    const auto make = [] { return std::shared_ptr<TService>(std::make_shared<TImplementer>()); };
    Bind(typeid(TService), serviceName, make, life);
  }
  template <class TService, class TImplementer>
  void Register(const std::string& /*serviceName*/ = "", LifeStyle life = LifeStyle::Singleton) {
    RegisterType<TService, TImplementer>("", life);
  }
  template <class TService>
  void RegisterInstance(std::shared_ptr<TService> instance,
                        const std::string& /*serviceName*/ = "") {
    const auto share = [instance] { return instance; };
    Bind(typeid(TService), "", share, LifeStyle::Singleton);
  }

  // These throw std::runtime_error when nothing is registered.
  template <class TService>
  std::shared_ptr<TService> Resolve() {
    return ResolveNamed<TService>("");
  }
  template <class TService>
  std::shared_ptr<TService> ResolveNamed(const std::string& serviceName) {
    return std::static_pointer_cast<TService>(ResolveNamed(serviceName, typeid(TService)));
  }
  std::shared_ptr<void> Resolve(std::type_index serviceType) {
    return ResolveNamed("", serviceType);
  }
  std::shared_ptr<void> ResolveNamed(const std::string& serviceName, std::type_index serviceType);

  // These give null instead.
  template <class TService>
  std::shared_ptr<TService> TryResolve() {
    return std::static_pointer_cast<TService>(TryResolve(typeid(TService)));
  }
  std::shared_ptr<void> TryResolve(std::type_index serviceType) {
    return TryResolveNamed("", serviceType);
  }
  virtual std::shared_ptr<void> TryResolveNamed(const std::string& serviceName,
                                                std::type_index serviceType) = 0;

 protected:
  using Factory = std::function<std::shared_ptr<void>()>;

  virtual void Bind(std::type_index serviceType, const std::string& serviceName, Factory make,
                    LifeStyle life) = 0;
};

// The container that the app installs.
class InjectorContainer final : public IContainer {
 public:
  void Build() override { bindings_.emplace(); }
  std::shared_ptr<void> TryResolveNamed(const std::string& serviceName,
                                        std::type_index serviceType) override;

 private:
  struct Binding {
    Factory make;
    LifeStyle life;
    std::shared_ptr<void> shared;
  };

  void Bind(std::type_index serviceType, const std::string& serviceName, Factory make,
            LifeStyle life) override;

  std::optional<std::map<std::pair<std::type_index, std::string>, Binding>> bindings_;
};

}  // namespace plinkora::common
