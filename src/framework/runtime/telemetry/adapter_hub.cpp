/*
 * Looks up the SDK and native adapters by class name, creates each one when first asked for, and
 * hands out the same object from then on. The public getters go through Resolve, which keeps one
 * engine-owned cache per contract. The two native getters add a registration before the lookup and
 * a default object after it, so they can return a reference where the SDK getters return a pointer
 * that may be null.
 */
#include "framework/runtime/telemetry/adapter_hub.h"

#include <memory>

#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

// By class name.
template <class Contract>
struct AdapterCache {
  // The keys are views, so each class name must outlive the cache; the callers here pass string
  // literals.
  ExDictionary<std::string_view, std::shared_ptr<Contract>> adapters;
};

template <class Contract>
std::shared_ptr<Contract>& Resolve(std::string_view assembly, std::string_view className) {
  auto& adapter = EngineOwned<AdapterCache<Contract>>().adapters.GetOrAdd(className);
  // A failed creation leaves null in the slot, so the next call tries again.
  if (!adapter) adapter = AssemblyHelper::CreateInstance<Contract>(assembly, className);
  return adapter;
}

// The framework brings its own native adapters; a class that was registered earlier stays.
template <class Own>
DefaultNativeAdapter& ResolveNative(std::string_view className) {
  AssemblyHelper::Register<Own>(AssemblyHelper::kNativeBase, className);
  auto& adapter = Resolve<DefaultNativeAdapter>(AssemblyHelper::kNativeBase, className);
  // The reference points into the cache, so the default object is stored there and later calls get
  // the same one.
  if (!adapter) adapter = std::make_shared<DefaultNativeAdapter>();
  return *adapter;
}

}  // namespace

IBaseSdk* AdapterHub::Bugly() {
  return Resolve<IBaseSdk>(AssemblyHelper::kBugly, "ZRBuglyAdapter").get();
}

IStatisticSdk* AdapterHub::Appsflyer() {
  return Resolve<IStatisticSdk>(AssemblyHelper::kAppsflyer, "ZRAppsFlyerAdapter").get();
}

IStatisticSdk* AdapterHub::Firebase() {
  return Resolve<IStatisticSdk>(AssemblyHelper::kFireBase, "ZRFireBaseAdapter").get();
}

IBaseSdk* AdapterHub::Onesingal() {
  return Resolve<IBaseSdk>(AssemblyHelper::kOneSignal, "ZROneSignalAdapter").get();
}

ILoginSdk* AdapterHub::Weixin() {
  return Resolve<ILoginSdk>(AssemblyHelper::kGameAssembly, "ZRWeiXinAdapter").get();
}

DefaultNativeAdapter& AdapterHub::IosAdapter() {
  return ResolveNative<IosNativeAdapter>("IosNativeAdapter");
}

DefaultNativeAdapter& AdapterHub::AndroidAdapter() {
  return ResolveNative<AndroidNativeAdapter>("AndroidNativeAdapter");
}

}  // namespace plinkora::framework
