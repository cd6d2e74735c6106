#include "framework/content/bundles/asset_dispose_task.h"

#include <utility>

#include "framework/runtime/core/task_manager.h"
#include "framework/runtime/core/timer_manager.h"

namespace plinkora::framework {

AssetDisposeTask& AssetDisposeTask::BindData(AssetObject& record, DisposeType type) {
  // Its countdown would otherwise be stopped by this one's, and it would never end.
  if (auto* earlier = dynamic_cast<AssetDisposeTask*>(record.currentTask.get());
      earlier && earlier != this) {
    ModuleHub::Task().Cancel(earlier);
  }
  mAssetObj = record;
  mDisposeType = type;
  record.currentTask = Handle<TaskBase>(this);
  mTimerKey = record.abName();
  abName_ = record.abName();
  return *this;
}

void AssetDisposeTask::Clear() {
  StopDispose();
  TaskBase::Clear();
  mAssetObj = nullptr;
  mDisposeType = DisposeType::All;
  mTimerKey.clear();
  abName_.clear();
  countedNeeds_.clear();
  mAllAssets.Clear();
}

void AssetDisposeTask::TaskOnStart() {
  if (!mAssetObj) return FinishTask();
  ModuleHub::Timer().Remove(mTimerKey);
  StartCountdown();
}

void AssetDisposeTask::TaskOnCancel() { StopDispose(); }

void AssetDisposeTask::StartCountdown() {
  const VeGameAction<> dispose(*this, [this] { DisposeBundleImmediate(); });
  timer_ = ModuleHub::Timer().WaitUpdate(kDelayFrames, dispose).SetId(mTimerKey);
}

// Its own timer only: the key may by now belong to a later dispose of the same bundle.
void AssetDisposeTask::StopDispose() {
  timer_.Stop();
  timer_ = {};
}

void AssetDisposeTask::DisposeBundleImmediate() {
  AssetObject* record = mAssetObj.get();
  if (record == nullptr) return FinishTask();
  // A load still works on the record: unloading under it would strand its requests.
  if (record->loadStatus != LoadStatus::Free) {
    timer_ = {};
    return StartCountdown();
  }
  if (record->assetbundle) {
    record->assetbundle->Unload();
    record->assetbundle.reset();
  }
  if (mDisposeType == DisposeType::All) {
    countedNeeds_ = std::move(record->countedNeeds);
    record->Clear();
  }
  FinishTask();
}

}  // namespace plinkora::framework
