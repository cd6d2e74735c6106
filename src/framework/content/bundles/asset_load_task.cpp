/*
 * Takes a record from a closed bundle file to answered requests. If the bundle is already open,
 * the start goes straight to CheckLoadAsset; otherwise the file is downloaded when the updater has
 * marked it, read in a later frame and given to the record. CheckLoadAsset then takes requests off
 * the record's queue, and each engine answer completes one request and returns to that loop. The
 * record can go away between frames, so the deferred steps test its handle again before they touch
 * it.
 */
#include "framework/content/bundles/asset_load_task.h"

#include <utility>

#include <fmt/format.h>

#include "framework/content/bundles/load_helper.h"
#include "framework/content/patch/patch_manager.h"
#include "framework/content/patch/updater_manager.h"
#include "framework/runtime/core/module_entry.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/scheduler.h"

namespace plinkora::framework {

AssetLoadTask& AssetLoadTask::BindData(AssetObject& record) {
  mAssetObj = record;
  record.currentTask = Handle<TaskBase>(this);
  // Set before the task runs, so that a second request for the same closed bundle sees
  // IsLoadingBundle and only joins the queue.
  record.ChangeStatus(LoadStatus::LoadingStart);
  return *this;
}

void AssetLoadTask::Clear() {
  TaskBase::Clear();
  mAssetObj = nullptr;
  mRequestObj.reset();
}

void AssetLoadTask::TaskOnStart() {
  if (!mAssetObj) return FinishTask();
  if (mAssetObj->HasBundle()) return CheckLoadAsset();
  RealLoadBundle();
}

void AssetLoadTask::CheckLoadAsset() {
  // A callback may have reset the framework, which takes the record away.
  while (AssetObject* record = mAssetObj.get()) {
    // Kept in the member because the engine answers in a later frame, and AssestCompleted must
    // still know which asset was asked for.
    mRequestObj = record->NextRequestObject();
    if (!mRequestObj) return FinishTaskWithCallback();
    switch (mRequestObj->loadAction) {
      case LoadAction::LoadBundle:
        break;
      case LoadAction::LoadAllAsset:
        // When the engine has been asked, the loop ends here and the answer starts it again. When
        // it could not be asked, the request is completed at once with what the record holds, so
        // its caller is still answered.
        if (!record->isLoadAllAsset && RealLoadAllAsset()) return;
        break;
      default:
        if (record->GetAsset(mRequestObj->assetName)) break;
        if (mRequestObj->assetName.empty()) {
          QLogger::Error("AssetName Is NULL");
          break;
        }
        if (RealLoadAsset()) return;
        break;
    }
    Complete();
  }
  FinishTask();
}

void AssetLoadTask::Complete() {
  // The request leaves mRequestObj before its callbacks run, so nothing they set off can complete
  // it a second time through this task.
  if (mAssetObj && mRequestObj) mAssetObj->OnRequestCompleteCallback(std::move(mRequestObj));
  mRequestObj.reset();
}

void AssetLoadTask::RequestObjectCompleteAndCheckAgain() {
  Complete();
  CheckLoadAsset();
}

void AssetLoadTask::FinishTaskWithCallback() {
  // AssetDisposeTask waits for Free: while a load is under way it starts its five-frame countdown
  // again instead of unloading.
  if (mAssetObj) mAssetObj->ChangeStatus(LoadStatus::Free);
  FinishTask();
}

void AssetLoadTask::RealLoadBundle() {
  mAssetObj->ChangeStatus(LoadStatus::LoadingBundle);
  const std::string& name = mAssetObj->abName();
  // Without an update there is nothing to fetch, and no reason to make the module.
  const auto* updater = ModuleEntry::FindModule<UpdaterManager>();
  if (updater == nullptr || !updater->HasUpdate(name)) return RealLoadBundleData();
  // Cuts the extension and its dot: with a name of 10 characters and an extension of 2, the first
  // 7 remain. The name must therefore end in that extension.
  const std::string bare = name.substr(0, name.size() - GameConst::kAbExtension.size() - 1);
  const VeGameAction<int> downloaded(*this, [this](int index) { BundleDownloaded(index); });
  ModuleHub::Patch().AddDownloadFile(bare).SetComplete(downloaded);
}

void AssetLoadTask::BundleDownloaded(int /*patchIndex*/) {
  if (!mAssetObj) return FinishTask();
  // The record still has the path chosen before the download, so it is looked up again before the
  // file is read.
  mAssetObj->SetLoadPath(LoadHelper::GetLoadPath(mAssetObj->abName()));
  RealLoadBundleData();
}

// The engine reads the file in a later frame, as a phone would in the background.
void AssetLoadTask::RealLoadBundleData() {
  Scheduler::Instance().Post(*this, [this] {
    std::shared_ptr<AssetBundle> bundle;
    if (mAssetObj)
      bundle = AssetBundle::LoadFromFile(mAssetObj->loadPath(), GameConst::kBundleOffset);
    RequestLoadBundleCompleted(std::move(bundle));
  });
}

void AssetLoadTask::RequestLoadBundleCompleted(std::shared_ptr<AssetBundle> bundle) {
  AssetObject* record = mAssetObj.get();
  if (record == nullptr) {
    // No record is left to own the opened file, so it is closed here.
    if (bundle) bundle->Unload();
    return FinishTask();
  }
  // A failed read does not end the task: CheckLoadAsset still runs, so the queued requests are
  // answered without a bundle instead of staying in the queue.
  if (!bundle) {
    QLogger::Error(fmt::format("Load Bundle Error: {} ({})", record->abName(), record->loadPath()));
  } else if (record->assetbundle) {
    // Another task of the record opened the file meanwhile.
    bundle->Unload();
  } else {
    record->assetbundle = std::move(bundle);
  }
  CheckLoadAsset();
}

bool AssetLoadTask::RealLoadAllAsset() {
  mAssetObj->ChangeStatus(LoadStatus::LoadingAllAsset);
  if (!mAssetObj->assetbundle) return false;
  Scheduler::Instance().Post(*this, [this] {
    if (!mAssetObj || !mAssetObj->assetbundle) return AssestAllCompleted({});
    AssestAllCompleted(mAssetObj->assetbundle->LoadAllAssets());
  });
  return true;
}

bool AssetLoadTask::RealLoadAsset() {
  mAssetObj->ChangeStatus(LoadStatus::LoadingAsset);
  // A scene bundle yields no assets: its scene is opened by name.
  if (!mAssetObj->assetbundle || mAssetObj->subAssetType() == AssetSubType::Map) return false;
  Scheduler::Instance().Post(*this, [this] {
    const bool open = mAssetObj && mAssetObj->assetbundle && mRequestObj;
    AssestCompleted(open ? mAssetObj->assetbundle->LoadAsset(mRequestObj->assetName) : nullptr);
  });
  return true;
}

void AssetLoadTask::AssestAllCompleted(const std::vector<BundleAssetRef>& assets) {
  if (!mAssetObj) return FinishTask();
  mAssetObj->ClearAssets();
  for (const BundleAssetRef& asset : assets) mAssetObj->AddAsset(asset->name, asset);
  // Stays false if the bundle was closed before the engine answered; the empty list would
  // otherwise pass for a complete load.
  mAssetObj->isLoadAllAsset = mAssetObj->HasBundle();
  RequestObjectCompleteAndCheckAgain();
}

void AssetLoadTask::AssestCompleted(BundleAssetRef asset) {
  if (!mAssetObj) return FinishTask();
  // The request is still completed after a miss, and its caller finds no loaded asset on the
  // record.
  if (!asset && mRequestObj) {
    QLogger::Error(fmt::format("Load Asset Error: {} has no asset \"{}\"", mAssetObj->abName(),
                               mRequestObj->assetName));
  }
  if (mRequestObj) mAssetObj->AddAsset(mRequestObj->assetName, std::move(asset));
  RequestObjectCompleteAndCheckAgain();
}

}  // namespace plinkora::framework
