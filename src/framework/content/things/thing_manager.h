/*
 * Declares the module that loads loose content and pools its instances. Requests and returns meet
 * through the key made of module and name: it selects the pool in mObjectPools and the running
 * load in mLoading. A caller asks with a callback, uses the instance it gets, and gives it back
 * under the same names.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/content/bundles/asset_types.h"
#include "framework/content/bundles/i_assest_response.h"
#include "framework/content/things/scene_object_pool.h"
#include "framework/content/things/thing_callback_data.h"
#include "framework/content/things/thing_loading_data.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/module_hub.h"

namespace plinkora::framework {

// Loose content: templates handed out as pooled instances, and plain assets handed to typed
// callbacks. Overlapping requests for one thing share one load. Whatever is missing is answered
// with none, so no waiter is left waiting.
//
//   ModuleHub::Thing().GetThingGoInPool("hero", "Hero", [](Node* hero) { ... });
class ThingManager final : public VeGameModule {
 public:
  // The callback may run before this returns, when a pool exists, so the caller must have its own
  // state ready. It gets null when the load brings no template.
  void GetThingGoInPool(const std::string& module, const std::string& name,
                        const ThingCallbackData::GoCallback& callback);
  void GetFxUIInPool(const std::string& name, const ThingCallbackData::GoCallback& callback);
  void GetFxSceneInPool(const std::string& name, const ThingCallbackData::GoCallback& callback);
  void GetFxRoleInPool(const std::string& name, const ThingCallbackData::GoCallback& callback);
  // Takes over the record: it is released after the answer or merged into a running load, so the
  // caller must not use it again.
  void GetAssetInPool(AssetSubType type, const std::string& module, const std::string& name,
                      const std::shared_ptr<ThingCallbackData>& callbacks);
  // Both names must be those of the request. Under other names the instance lands in another pool,
  // or becomes the template of a new one.
  void ReturnThingToPool(const std::string& module, const std::string& name, Node& instance);
  void ReturnFxToPool(const std::string& name, Node& instance) {
    ReturnThingToPool(name, name, instance);
  }

  void GetThingText(const std::string& module, const std::string& name,
                    const ThingCallbackData::TextCallback& callback);
  // Gets null when the loaded asset is not a sprite; the other typed requests treat a mismatch in
  // the same way.
  void GetThingSprite(const std::string& module, const std::string& name,
                      const ThingCallbackData::SpriteCallback& callback);
  void GetThingTexture(const std::string& module, const std::string& name,
                       const ThingCallbackData::TextureCallback& callback);
  void GetThingMaterial(const std::string& module, const std::string& name,
                        const ThingCallbackData::TextCallback& callback);
  void GetAllThing(const std::string& module,
                   const VeGameAction<const std::vector<BundleAssetRef>&>& callback);
  void DelThing(const std::string& module);

  // True means that the callbacks were merged into the running load, not merely that one exists.
  bool CheckIsLoading(const std::string& module, const std::string& name,
                      const std::shared_ptr<ThingCallbackData>& callbacks);
  void OnAssetLoadComplete(const std::string& key, const IAssestResponse& response);
  void OnNormalAssetLoadComplete(const std::string& key, const IAssestResponse& response);
  void ClearAllObject();
  // Cannot be mistaken for another pair: ("a_b", "c") and ("a", "b_c") differ.
  static std::string GetKey(const std::string& module, const std::string& name);

  // Only looks up: null when the key has no pool, and no load is started.
  const SceneObjectPool* FindPool(const std::string& module, const std::string& name) const {
    return mObjectPools.Find(GetKey(module, name));
  }
  // Counts loads, not waiters: three overlapping requests for one thing make 1.
  int loadingCount() const { return mLoading.Count(); }

  // Does the same for every state: drops the running loads and clears the idle copies.
  void OnEvent(ModuleState state) override;

 private:
  void RequestPlain(const std::string& module, const std::string& name,
                    const std::shared_ptr<ThingCallbackData>& callbacks);
  // Starts a load unless one of the key runs already.
  bool Join(const std::string& key, const std::string& module, const std::string& name,
            const std::shared_ptr<ThingCallbackData>& callbacks);
  std::shared_ptr<ThingLoadingData> TakeLoading(const std::string& key);

  // No method here removes an entry, so a pool lasts as long as the module.
  ExDictionary<std::string, SceneObjectPool> mObjectPools;
  // An entry lives from Join until its response takes it out or OnEvent drops it.
  ExDictionary<std::string, std::shared_ptr<ThingLoadingData>> mLoading;
};

}  // namespace plinkora::framework
