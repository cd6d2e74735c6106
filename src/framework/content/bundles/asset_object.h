#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/bundles/i_assest_response.h"
#include "framework/content/bundles/load_request_object.h"
#include "framework/runtime/collections/cus_list_dictionary.h"
#include "framework/runtime/core/reference_pool.h"
#include "framework/runtime/core/task_base.h"
#include "platform/io/asset_bundle.h"

namespace plinkora::framework {

// The asset manager's record of one bundle file: the open bundle, what has been loaded from it,
// the requests waiting on it and the task at work on it. Pooled.
class AssetObject final : public IReference, public IAssestResponse {
 public:
  // The two asset names that ask for the bundle alone, and for everything in it.
  static constexpr std::string_view kBundleName = "LoadBundle";
  static constexpr std::string_view kAllAssetsName = "LoadAllAssets";

  void Born() override { ResetData(); }
  // Lets go of the loaded assets, then resets.
  void Clear() override;
  void ResetData();

  const std::string& abName() const override { return mAbName; }
  const std::string& moduleName() const override { return mModuleName; }
  AssetSubType subAssetType() const override { return mSubAssetType; }
  const BundleAssetRef& loadedAsset() const override { return mLoadedAsset; }
  BundleAssetRef GetAsset(std::string_view name) const override;
  std::vector<BundleAssetRef> GetAllLoadedAssets() const override;
  // Only when it is of that type.
  BundleAssetRef GetAsset(std::string_view name, BundleAssetType type) const;
  const CusListDictionary<std::string, BundleAssetRef>& GetAllAssets() const { return mAllAssets; }

  bool HasBundle() const { return assetbundle != nullptr; }
  std::shared_ptr<LoadRequestObject> NextRequestObject() { return mAssetLoadingList.PopFirst(); }
  void AddLoadInfoObject(std::shared_ptr<LoadRequestObject> request);
  int queuedCount() const { return mAssetLoadingList.Count(); }
  void OnRequestCompleteCallback(std::shared_ptr<LoadRequestObject> request);
  // A null asset is not stored: a later request then tries again.
  void AddAsset(const std::string& name, BundleAssetRef asset);
  void DelAsset(const std::string& name);
  void ClearAssets() { mAllAssets.Clear(); }

  void AddReferenceCount() { ++abReferenceCount; }
  void SubReferenceCount() { --abReferenceCount; }
  // Cancels a dispose that is counting down.
  void CancelDisposeTask();
  bool IsLoadingBundle() const;
  bool IsLoadingAllAssets() const;
  void ChangeStatus(LoadStatus status) { loadStatus = status; }
  void SetLoadedAsset(BundleAssetRef asset) { mLoadedAsset = std::move(asset); }

  void SetName(std::string name, std::string loadPath);
  void SetSubType(AssetSubType type) { mSubAssetType = type; }
  const std::string& loadPath() const { return abLoadPath; }
  void SetLoadPath(std::string path) { abLoadPath = std::move(path); }

  std::string abLoadPath;
  int abReferenceCount = 0;
  std::shared_ptr<AssetBundle> assetbundle;
  Handle<TaskBase> currentTask;
  LoadStatus loadStatus = LoadStatus::Free;
  bool isLoadAllAsset = false;
  // This bundle's own counts on the bundles it needs are raised, and not yet lowered.
  bool holdsDependencies = false;
  // The bundles it raised them on: a manifest read anew after an update may list others.
  std::vector<std::string> countedNeeds;
  // Asked for by name, not only as a dependency, and not yet deleted.
  bool directUse = false;

 private:
  CusListDictionary<std::string, BundleAssetRef> mAllAssets;
  ExList<std::shared_ptr<LoadRequestObject>> mAssetLoadingList;
  std::string mAbName;
  AssetSubType mSubAssetType = AssetSubType::UIModule;
  BundleAssetRef mLoadedAsset;
  std::string mModuleName;
};

}  // namespace plinkora::framework
