#pragma once

#include <string>
#include <vector>

#include "framework/content/bundles/asset_object.h"
#include "framework/runtime/core/task_base.h"
#include "framework/runtime/core/timer_operation.h"

namespace plinkora::framework {

enum class DisposeType { Link = 1, All = 2 };

// Unloads a bundle five game frames after it starts, unless a new reference cancels it first:
// keeping the assets taken from it (Link), or with them, emptying the record (All).
class AssetDisposeTask final : public TaskBase {
 public:
  static constexpr int kDelayFrames = 5;

  // An earlier dispose of the same record that still counts down gives way to this one.
  AssetDisposeTask& BindData(AssetObject& record, DisposeType type);
  AssetObject* assetObj() const { return mAssetObj.get(); }
  DisposeType disposeType() const { return mDisposeType; }
  // The bundles whose counts the finished dispose must lower.
  const std::vector<std::string>& countedNeeds() const { return countedNeeds_; }
  const std::string& abName() const { return abName_; }

  void Born() override { TaskBase::Born(); }
  void Clear() override;

 protected:
  void TaskOnStart() override;
  void TaskOnCancel() override;

 private:
  void StartCountdown();
  void StopDispose();
  void DisposeBundleImmediate();

  CusListDictionary<std::string, BundleAssetRef> mAllAssets;
  Handle<AssetObject> mAssetObj;
  DisposeType mDisposeType = DisposeType::All;
  std::string mTimerKey;
  ITimerData timer_;
  std::vector<std::string> countedNeeds_;
  std::string abName_;
};

}  // namespace plinkora::framework
