/*
 * Holds what is known of one bundle: its open file, loaded assets, waiting requests, reference
 * count and current task. AssetManager and the load and dispose tasks change this state, and the
 * record itself is handed to callbacks as the response. Clear unloads the assets and then resets
 * the rest, while ResetData alone only lets go of them.
 */
#include "framework/content/bundles/asset_object.h"

#include <utility>

#include "framework/content/bundles/asset_dispose_task.h"
#include "framework/runtime/core/task_manager.h"

namespace plinkora::framework {

// Templates are shared by every copy made of them, so they are only let go of, never unloaded.
void AssetObject::Clear() {
  for (const BundleAssetRef& asset : mAllAssets.GetList()) {
    if (asset && asset->type != BundleAssetType::Template) AssetBundle::UnloadAsset(*asset);
  }
  ResetData();
}

void AssetObject::ResetData() {
  // The name and load path are left alone: AssetManager still finds the record by its name after a
  // disposal has emptied it.
  abReferenceCount = 0;
  if (assetbundle) assetbundle->Unload();
  assetbundle.reset();
  currentTask = nullptr;
  loadStatus = LoadStatus::Free;
  isLoadAllAsset = false;
  holdsDependencies = false;
  // AssetDisposeTask moves this list out before it calls Clear, or the needed bundles would never
  // be lowered.
  countedNeeds.clear();
  directUse = false;
  mLoadedAsset.reset();
  mModuleName.clear();
  mAssetLoadingList.clear();
  mAllAssets.Clear();
}

BundleAssetRef AssetObject::GetAsset(std::string_view name) const {
  for (const BundleAssetRef& asset : mAllAssets.GetList()) {
    // Compares the asset's own name, not the key it was stored under.
    if (asset && asset->name == name) return asset;
  }
  return nullptr;
}

BundleAssetRef AssetObject::GetAsset(std::string_view name, BundleAssetType type) const {
  BundleAssetRef asset = GetAsset(name);
  return asset && asset->type == type ? asset : nullptr;
}

std::vector<BundleAssetRef> AssetObject::GetAllLoadedAssets() const {
  const auto& list = mAllAssets.GetList();
  return {list.begin(), list.end()};
}

void AssetObject::AddLoadInfoObject(std::shared_ptr<LoadRequestObject> request) {
  mAssetLoadingList.push_back(std::move(request));
}

void AssetObject::OnRequestCompleteCallback(std::shared_ptr<LoadRequestObject> request) {
  // Callbacks read these two from the record, and the next completion overwrites them, so they are
  // set first and hold good only during the callback.
  mLoadedAsset = GetAsset(request->assetName);
  mModuleName = request->moduleName;
  LoadRequestObject::CompleteAndRelease(std::move(request), *this);
}

void AssetObject::AddAsset(const std::string& name, BundleAssetRef asset) {
  // A failed load leaves no entry, so a later request for the name tries again.
  if (asset) mAllAssets.Add(name, std::move(asset));
}

void AssetObject::DelAsset(const std::string& name) {
  if (const BundleAssetRef* asset = mAllAssets.TryGetValue(name); asset && *asset) {
    AssetBundle::UnloadAsset(**asset);
  }
  mAllAssets.Remove(name);
}

void AssetObject::CancelDisposeTask() {
  auto* dispose = dynamic_cast<AssetDisposeTask*>(currentTask.get());
  // A load task, or none, gives null here and is left running.
  if (dispose == nullptr || dispose->status() == TaskStatus::Finished) return;
  ModuleHub::Task().Cancel(dispose);
  currentTask = nullptr;
}

bool AssetObject::IsLoadingBundle() const {
  // LoadingStart covers the time between BindData and the task's first step.
  return loadStatus == LoadStatus::LoadingStart || loadStatus == LoadStatus::LoadingBundle;
}

bool AssetObject::IsLoadingAllAssets() const {
  return loadStatus == LoadStatus::LoadingStart || loadStatus == LoadStatus::LoadingAllAsset;
}

void AssetObject::SetName(std::string name, std::string loadPath) {
  mAbName = std::move(name);
  abLoadPath = std::move(loadPath);
}

}  // namespace plinkora::framework
