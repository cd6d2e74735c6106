#pragma once

#include <memory>

#include "framework/content/bundles/asset_object.h"
#include "framework/runtime/core/task_base.h"

namespace plinkora::framework {

// Reads one bundle file, downloading it first when the hot update has marked it, and then serves
// the requests queued on its record one after another.
class AssetLoadTask final : public TaskBase {
 public:
  AssetLoadTask& BindData(AssetObject& record);
  AssetObject* assetObj() const { return mAssetObj.get(); }

  void Clear() override;

 protected:
  void TaskOnStart() override;

 private:
  // Serves requests until one needs the engine, or none is left.
  void CheckLoadAsset();
  void CheckBundleLoadComplete() { CheckLoadAsset(); }
  void RequestObjectCompleteAndCheckAgain();
  void FinishTaskWithCallback();
  void RealLoadBundle();
  void RealLoadBundleData();
  void BundleDownloaded(int patchIndex);
  void RequestLoadBundleCompleted(std::shared_ptr<AssetBundle> bundle);
  // Each gives true when it has asked the engine, which answers in a later frame.
  bool RealLoadAllAsset();
  bool RealLoadAsset();
  void AssestAllCompleted(const std::vector<BundleAssetRef>& assets);
  void AssestCompleted(BundleAssetRef asset);
  void LoadSingleAsset() {}
  void Complete();

  Handle<AssetObject> mAssetObj;
  std::shared_ptr<LoadRequestObject> mRequestObj;
};

}  // namespace plinkora::framework
