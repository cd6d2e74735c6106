/*
 * Answers requests for loose content from a pool when one exists, and otherwise through a load
 * shared by all who ask for the same key. GetAssetInPool and RequestPlain register the waiter with
 * Join and start a load only for the first one. When the load ends, TakeLoading removes the entry,
 * and its callbacks get a pooled instance or the plain asset. Returned instances go back to the
 * pool of their key, or found one.
 */
#include "framework/content/things/thing_manager.h"

#include <fmt/format.h>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/trans_util.h"

namespace plinkora::framework {

ThingManager& ModuleHub::Thing() { return Get<ThingManager>(); }

// Idle copies go; the pools keep their templates, so later requests need no new load.
void ThingManager::OnEvent(ModuleState /*state*/) {
  // The map is emptied first and its waiters are released uncalled. A response that arrives later
  // and finds no entry for its key deletes its bundle.
  for (auto& [key, loading] : std::exchange(mLoading, {})) ThingLoadingData::Release(loading);
  ClearAllObject();
}

std::string ThingManager::GetKey(const std::string& module, const std::string& name) {
  // The module's length in front marks where the module ends: ("a_b", "c") gives "3:a_b_c", while
  // ("a", "b_c") gives "1:a_b_c".
  return fmt::format("{}:{}_{}", module.size(), module, name);
}

void ThingManager::GetThingGoInPool(const std::string& module, const std::string& name,
                                    const ThingCallbackData::GoCallback& callback) {
  GetAssetInPool(AssetSubType::Thing, module, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetFxUIInPool(const std::string& name,
                                 const ThingCallbackData::GoCallback& callback) {
  // An effect's name doubles as its module, so "Hit" has the key "3:Hit_Hit", the same one that
  // ReturnFxToPool arrives at.
  GetAssetInPool(AssetSubType::FxUI, name, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetFxSceneInPool(const std::string& name,
                                    const ThingCallbackData::GoCallback& callback) {
  GetAssetInPool(AssetSubType::FxScene, name, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetFxRoleInPool(const std::string& name,
                                   const ThingCallbackData::GoCallback& callback) {
  GetAssetInPool(AssetSubType::FxRole, name, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetAssetInPool(AssetSubType type, const std::string& module,
                                  const std::string& name,
                                  const std::shared_ptr<ThingCallbackData>& callbacks) {
  const std::string key = GetKey(module, name);
  if (SceneObjectPool* pool = mObjectPools.Find(key)) {
    // With a pool at hand the callback runs before this method returns; otherwise it runs when the
    // load completes.
    return ThingCallbackData::InvokeCallback(callbacks, pool->Get());
  }
  // The waiter is registered before the load starts, so even a load that answers at once finds its
  // entry.
  if (!Join(key, module, name, callbacks)) return;
  ModuleHub::Asset().LoadAsset(type, module, name,
                               AssetCallback(*this, [this, key](const IAssestResponse& response) {
                                 OnAssetLoadComplete(key, response);
                               }));
}

// More than a query: when a load of the key is in flight, the callbacks are merged into it and
// their record is released. On false they are untouched and still the caller's.
bool ThingManager::CheckIsLoading(const std::string& module, const std::string& name,
                                  const std::shared_ptr<ThingCallbackData>& callbacks) {
  auto* loading = mLoading.Find(GetKey(module, name));
  if (loading == nullptr) return false;
  (*loading)->AddCallbackData(callbacks);
  return true;
}

bool ThingManager::Join(const std::string& key, const std::string& module, const std::string& name,
                        const std::shared_ptr<ThingCallbackData>& callbacks) {
  // False tells the caller that its callbacks joined a running load and that it must not start
  // another.
  if (CheckIsLoading(module, name, callbacks)) return false;
  auto loading = ThingLoadingData::Get(module, name);
  loading->AddCallbackData(callbacks);
  mLoading.Add(key, std::move(loading));
  return true;
}

// The entry leaves the map before its callbacks run, so a callback that asks for the same thing
// again does not join the entry being answered.
std::shared_ptr<ThingLoadingData> ThingManager::TakeLoading(const std::string& key) {
  auto loading = mLoading.GetOrDefault(key);
  mLoading.Remove(key);
  return loading;
}

// The waiting entry is found by the key of the request, so that a missing asset still answers
// its waiters, with none.
void ThingManager::OnAssetLoadComplete(const std::string& key, const IAssestResponse& response) {
  const auto loading = TakeLoading(key);
  // Nobody waits for this response any more, so its bundle is deleted instead of being turned into
  // a pool.
  if (!loading) return ModuleHub::Asset().DelBundle(response);
  const BundleAssetRef& asset = response.loadedAsset();
  // Stays null when the asset is missing or has no scene. No pool is made then, so the next
  // request for the key tries a new load.
  Node* instance = nullptr;
  if (asset && asset->scene) {
    Node& copy = asset->scene->Instantiate(&TransformHub::Instance().poolTransform());
    // SceneObjectPool gives each clone its template's name, so naming the copy here names all its
    // instances.
    copy.SetName(asset->name);
    auto& pool = mObjectPools.Set(key, SceneObjectPool::Init(copy));
    // The instantiated copy stays behind as the template; the waiters get a clone of it. All
    // callbacks merged into this load receive that same instance.
    instance = pool.Get();
  } else {
    QLogger::Error(fmt::format("VB__ Thing {} of {} is no template", loading->templateName,
                               loading->moduleName));
  }
  loading->InvokeCallback(instance);
  ThingLoadingData::Release(loading);
}

// Plain assets are passed on without being pooled, so a request made after this one completes goes
// to the asset manager again.
void ThingManager::OnNormalAssetLoadComplete(const std::string& key,
                                             const IAssestResponse& response) {
  const auto loading = TakeLoading(key);
  if (!loading) return ModuleHub::Asset().DelBundle(response);
  loading->InvokeCallback(response.loadedAsset());
  ThingLoadingData::Release(loading);
}

void ThingManager::RequestPlain(const std::string& module, const std::string& name,
                                const std::shared_ptr<ThingCallbackData>& callbacks) {
  const std::string key = GetKey(module, name);
  if (!Join(key, module, name, callbacks)) return;
  ModuleHub::Asset().LoadAsset(AssetSubType::Thing, module, name,
                               AssetCallback(*this, [this, key](const IAssestResponse& response) {
                                 OnNormalAssetLoadComplete(key, response);
                               }));
}

void ThingManager::GetThingText(const std::string& module, const std::string& name,
                                const ThingCallbackData::TextCallback& callback) {
  RequestPlain(module, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetThingSprite(const std::string& module, const std::string& name,
                                  const ThingCallbackData::SpriteCallback& callback) {
  RequestPlain(module, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetThingTexture(const std::string& module, const std::string& name,
                                   const ThingCallbackData::TextureCallback& callback) {
  RequestPlain(module, name, ThingCallbackData::Get(callback));
}

void ThingManager::GetThingMaterial(const std::string& module, const std::string& name,
                                    const ThingCallbackData::TextCallback& callback) {
  auto callbacks = ThingCallbackData::Get();
  // Get(callback) would put this into the text slot, since both kinds share one callback type, and
  // a material asset would then arrive as null.
  callbacks->AddMaterialCallback(callback);
  RequestPlain(module, name, callbacks);
}

void ThingManager::GetAllThing(const std::string& module,
                               const VeGameAction<const std::vector<BundleAssetRef>&>& callback) {
  // Does not go through mLoading, so overlapping calls are not merged here; each one asks the
  // asset manager itself.
  ModuleHub::Asset().LoadAllAssets(AssetSubType::Thing, module,
                                   [callback](const IAssestResponse& response) {
                                     if (callback) callback(response.GetAllLoadedAssets());
                                   });
}

void ThingManager::DelThing(const std::string& module) {
  // Only the bundle is addressed; pools already built from the module keep their templates and go
  // on serving requests.
  ModuleHub::Asset().DelBundle(AssetSubType::Thing, module);
}

void ThingManager::ReturnThingToPool(const std::string& module, const std::string& name,
                                     Node& instance) {
  Node& root = TransformHub::Instance().poolTransform();
  const std::string key = GetKey(module, name);
  if (!mObjectPools.ContainsKey(key)) {
    // The first one back becomes the template; handing it out again would let it be destroyed.
    instance.SetParent(&root, Keep::WorldPlacement);
    // The new pool has no idle copies yet, so the next request clones this instance. Returning
    // three instances to a key without a pool leaves one template and two idle copies.
    mObjectPools.Add(key, SceneObjectPool::Init(instance));
    return;
  }
  // The caller may have moved the instance under another parent, so it goes back under the shared
  // pool node before it is queued.
  instance.SetParent(&root, Keep::WorldPlacement);
  mObjectPools.At(key).Return(instance);
}

void ThingManager::ClearAllObject() {
  for (auto& [key, pool] : mObjectPools) pool.ClearClone();
}

}  // namespace plinkora::framework
