#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/bundles/asset_object.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/module_hub.h"
#include "platform/io/bundle_manifest.h"

namespace plinkora::framework {

class AssetLoadTask;

// Loads and releases every piece of framework content, bundle by bundle. A bundle is named by
// its content type and module; it comes with the app, or from the patch folder once an update has
// said so. A bundle that others need is counted by them, and goes when the last of them has gone.
//
// Every request is answered exactly once on the main thread: at once when nothing needs loading,
// otherwise in a later frame.
//
//   ModuleHub::Asset().LoadAsset(AssetSubType::Thing, "hero", "Hero", onLoaded);
class AssetManager final : public VeGameModule {
 public:
  static constexpr std::string_view kBundleName = AssetObject::kBundleName;
  static constexpr std::string_view kAllAssetsName = AssetObject::kAllAssetsName;
  static constexpr std::string_view kAutoUnloadUnusedAssetTimerKey =
      "kAutoUnloadUnusedAssetTimerKey";
  static constexpr float kAutoUnloadSeconds = 5.f;
  static constexpr std::string_view kManifestAsset = "AssetBundleManifest";

  // An empty module or asset name is logged, and never answered.
  void LoadAsset(AssetSubType type, const std::string& module, const std::string& assetName,
                 const AssetCallback& callback);
  void LoadBundle(AssetSubType type, const std::string& module, const AssetCallback& callback);
  void LoadAllAssets(AssetSubType type, const std::string& module, const AssetCallback& callback);
  IAssestResponse& GetAssetResponse(AssetSubType type, const std::string& module);

  // Unloads the bundle with its assets and forgets it, five frames later. A bundle that others
  // still need stays until the last of them goes.
  void DelBundle(AssetSubType type, const std::string& module);
  void DelBundle(const IAssestResponse& response);
  // Closes a loaded bundle and keeps what was loaded from it.
  void UnloadLink(const std::string& bundleFileName);
  void DelAsset(AssetSubType type, const std::string& module, const std::string& assetName);
  static void UnloadAsset(const BundleAsset& asset);
  static void UnloadUnuseAssets();

  AssetObject& GetAssetObject(const std::string& bundleFileName);
  // Null when the bundle has no record.
  AssetObject* FindAssetObject(const std::string& bundleFileName) const;
  std::string GetLoadPath(const std::string& bundleFileName) const;
  static std::shared_ptr<AssetObject> GetNewAssetObject();
  void RemoveAssetObject(AssetObject& record);
  int recordCount() const { return mAllAsset.Count(); }

  void LoadBaseManifest();
  // When an update has ended: the patch folder is looked at again, by the records already made
  // too, and the manifest reread.
  void ReLoadFiles();
  void LoadPatchFiles();
  void LoadBundleManifest();
  void ClearManifest() { mManifest.reset(); }
  void ClearAll();
  const std::optional<BundleManifest>& manifest() const { return mManifest; }
  bool IsPatched(const std::string& bundleFileName) const {
    return mPatchMap.ContainsKey(bundleFileName);
  }

  // The steps of the load and dispose tasks.
  void CheckLoadAsset(AssetObject& record, std::shared_ptr<LoadRequestObject> request);
  void CheckLoadBundle(AssetObject& record, std::shared_ptr<LoadRequestObject> request);
  void AddBundleDependence(AssetLoadTask& mainTask);
  void ParseBundleDependenceTask(AssetLoadTask& mainTask) { AddBundleDependence(mainTask); }
  // Lowers the counts that a disposed bundle raised, on the bundles it needed then.
  void RemoveDependence(const std::vector<std::string>& countedNeeds);
  void AddAssetObjectReference(AssetObject& record);
  void SubAssetObjectReference(AssetObject& record);
  void CreateDisposeTask(AssetObject& record, bool all);
  void OnDisposeFinish(TaskBase& task);
  void AutoGcAsset();

  int priority() const override { return ModulePriorityId::kAsset; }
  void OnEvent(ModuleState state) override;

 private:
  void CreateLoadTask(AssetObject& record);
  void Dispose(AssetObject& record);
  // Every bundle that the bundle needs, directly or not, by the manifest.
  std::vector<std::string> NeedsOf(const std::string& bundleFileName) const;

  std::optional<BundleManifest> mManifest;
  ExDictionary<std::string, bool> mPatchMap;
  ExDictionary<std::string, std::shared_ptr<AssetObject>> mAllAsset;
};

}  // namespace plinkora::framework
