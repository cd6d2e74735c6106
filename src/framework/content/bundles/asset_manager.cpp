/*
 * Keeps one record per bundle file and decides for each request whether it can be answered at once
 * or needs a load task. Requests wait in the record's queue, which the load task empties. The
 * first load of a bundle also raises the counts of the bundles it needs, and its disposal lowers
 * them, which can set off further disposals. A record lives until no other bundle counts it and no
 * direct use is left. The manifest tells what a bundle needs, and the patch map tells which folder
 * its file is read from, so both are refreshed when an update ends.
 */
#include "framework/content/bundles/asset_manager.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "framework/content/bundles/asset_dispose_task.h"
#include "framework/content/bundles/asset_load_task.h"
#include "framework/content/bundles/game_path.h"
#include "framework/content/bundles/load_helper.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/core/task_manager.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/io/files.h"

namespace plinkora::framework {

AssetManager& ModuleHub::Asset() { return Get<AssetManager>(); }

void AssetManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Dispose) return ClearAll();
  // LoadBundleManifest leaves the old manifest in place when it finds no file, so it is dropped
  // first.
  ClearManifest();
  LoadBundleManifest();
  ModuleHub::Event().Add(EventId::kUpdateOver, VeGameAction<>(*this, [this] { ReLoadFiles(); }));
  VellixApp::Instance().onGc.Subscribe(*this, [] { UnloadUnuseAssets(); });
}

void AssetManager::LoadAsset(AssetSubType type, const std::string& module,
                             const std::string& assetName, const AssetCallback& callback) {
  if (assetName.empty() || module.empty()) return QLogger::Error("Load Error: Name Is NULL");
  AssetObject& record = GetAssetObject(LoadHelper::GetAbFullName(type, module));
  record.SetSubType(type);
  // Marks a use that no count shows: SubAssetObjectReference will not dispose of the record while
  // this is set, even at a count of zero. Dispose takes it back.
  record.directUse = true;
  auto request = LoadRequestObject::Get(record, module, assetName);
  request->AddCallback(callback);
  if (record.HasBundle()) {
    if (request->loadAction == LoadAction::LoadBundle) {
      return record.OnRequestCompleteCallback(std::move(request));
    }
    return CheckLoadAsset(record, std::move(request));
  }
  CheckLoadBundle(record, std::move(request));
}

void AssetManager::LoadBundle(AssetSubType type, const std::string& module,
                              const AssetCallback& callback) {
  // A reserved name stands in the asset's place, so the checks, the direct-use mark and the
  // queueing of LoadAsset hold here too.
  LoadAsset(type, module, std::string(kBundleName), callback);
}

void AssetManager::LoadAllAssets(AssetSubType type, const std::string& module,
                                 const AssetCallback& callback) {
  LoadAsset(type, module, std::string(kAllAssetsName), callback);
}

IAssestResponse& AssetManager::GetAssetResponse(AssetSubType type, const std::string& module) {
  // Makes the record if there is none, so the answer may describe a bundle that has not been
  // loaded.
  return GetAssetObject(LoadHelper::GetAbFullName(type, module));
}

void AssetManager::CheckLoadAsset(AssetObject& record, std::shared_ptr<LoadRequestObject> request) {
  const bool ready = request->loadAction == LoadAction::LoadAllAsset
                         ? record.isLoadAllAsset
                         : record.GetAsset(request->assetName) != nullptr;
  if (ready) return record.OnRequestCompleteCallback(std::move(request));
  // Queued before the task is made, so that the task finds the request however soon it starts.
  record.AddLoadInfoObject(std::move(request));
  CreateLoadTask(record);
}

void AssetManager::CheckLoadBundle(AssetObject& record,
                                   std::shared_ptr<LoadRequestObject> request) {
  record.AddLoadInfoObject(std::move(request));
  // The task already at work takes this request from the queue as well, and the needs were dealt
  // with when that task was made.
  if (record.IsLoadingBundle()) return;
  CreateLoadTask(record);
  // The cast holds because BindData has just put the new load task into currentTask.
  AddBundleDependence(static_cast<AssetLoadTask&>(*record.currentTask));
}

void AssetManager::CreateLoadTask(AssetObject& record) {
  ModuleHub::Task().Create<AssetLoadTask>().BindData(record);
}

// A bundle counts the bundles it needs once, however often it is loaded afresh, so that its
// disposal lowers only what it raised.
void AssetManager::AddBundleDependence(AssetLoadTask& mainTask) {
  AssetObject* main = mainTask.assetObj();
  if (main == nullptr || !mManifest) return;
  const Handle<TaskBase> parent(&mainTask);
  std::vector<std::string> needs = NeedsOf(main->abName());
  for (const std::string& name : needs) {
    AssetObject& need = GetAssetObject(name);
    // Counted even when the need is already open, since the count says who relies on it and not
    // who loaded it. If a bundle needs two others, its first load raises each by 1; a reload after
    // UnloadLink raises neither, and disposal lowers each by 1.
    if (!main->holdsDependencies) AddAssetObjectReference(need);
    if (need.HasBundle()) continue;
    if (need.IsLoadingBundle() && need.currentTask) {
      need.currentTask->SetParent(parent);
      continue;
    }
    ModuleHub::Task().Create<AssetLoadTask>().BindData(need).SetParent(parent);
  }
  // The counted names are stored because an update may change the manifest before the disposal,
  // and the names read then might not be those that were raised.
  if (!main->holdsDependencies) main->countedNeeds = std::move(needs);
  main->holdsDependencies = true;
}

void AssetManager::AddAssetObjectReference(AssetObject& record) {
  record.AddReferenceCount();
  // A need that is counting down to its disposal is wanted again, so the countdown must stop.
  record.CancelDisposeTask();
}

void AssetManager::SubAssetObjectReference(AssetObject& record) {
  record.SubReferenceCount();
  // A count going from 2 to 1 changes nothing more; from 1 to 0 it starts a disposal, unless the
  // bundle was also asked for directly.
  if (record.abReferenceCount <= 0 && !record.directUse) CreateDisposeTask(record, true);
}

void AssetManager::RemoveDependence(const std::vector<std::string>& countedNeeds) {
  for (const std::string& name : countedNeeds) {
    // Only looks the record up: making one for a bundle already gone would serve no purpose.
    if (AssetObject* need = FindAssetObject(name)) SubAssetObjectReference(*need);
  }
}

// A patch may bring the manifest, and a need that is no plain file name would lead the loader out
// of the bundle folders.
std::vector<std::string> AssetManager::NeedsOf(const std::string& bundleFileName) const {
  // Reads mManifest without a test, so the caller must have made sure that there is one.
  std::vector<std::string> needs = mManifest->GetAllDependencies(bundleFileName);
  std::erase_if(needs, [&bundleFileName](const std::string& need) {
    if (IsPlainFileName(need)) return false;
    QLogger::Error(
        fmt::format("VB__ {} needs a bundle that is no file name: {}", bundleFileName, need));
    return true;
  });
  return needs;
}

void AssetManager::CreateDisposeTask(AssetObject& record, bool all) {
  auto& task = ModuleHub::Task().Create<AssetDisposeTask>();
  task.BindData(record, all ? DisposeType::All : DisposeType::Link);
  // Closing only the file keeps the record and its counts, so just the full disposal has something
  // to clean up afterwards.
  if (all) task.OnFinish([this](TaskBase& finished) { OnDisposeFinish(finished); });
}

void AssetManager::OnDisposeFinish(TaskBase& task) {
  auto* dispose = dynamic_cast<AssetDisposeTask*>(&task);
  if (dispose == nullptr) QLogger::ToEx("OnDisposeFinish Is Given No Dispose Task.");
  AssetObject* record = dispose->assetObj();
  if (record == nullptr) return;
  // The names come from the task, because emptying the record has cleared its own list. A need
  // that falls to zero here begins its own five-frame countdown.
  RemoveDependence(dispose->countedNeeds());
  RemoveAssetObject(*record);
  auto& timers = ModuleHub::Timer();
  // Each disposal starts the wait afresh, so a run of them ends in one sweep: with disposals at 0
  // and 3 seconds, it comes at 8.
  timers.Remove(std::string(kAutoUnloadUnusedAssetTimerKey));
  timers.WaitGameSecond(kAutoUnloadSeconds, VeGameAction<>(*this, [this] { AutoGcAsset(); }))
      .SetId(std::string(kAutoUnloadUnusedAssetTimerKey));
}

void AssetManager::AutoGcAsset() { UnloadUnuseAssets(); }

void AssetManager::DelBundle(AssetSubType type, const std::string& module) {
  Dispose(GetAssetObject(LoadHelper::GetAbFullName(type, module)));
}

void AssetManager::DelBundle(const IAssestResponse& response) {
  Dispose(GetAssetObject(response.abName()));
}

void AssetManager::Dispose(AssetObject& record) {
  // Cleared even when others still need the bundle, so that the last of them to go can dispose of
  // it through SubAssetObjectReference.
  record.directUse = false;
  if (record.abReferenceCount > 0) return;
  CreateDisposeTask(record, true);
}

void AssetManager::UnloadLink(const std::string& bundleFileName) {
  AssetObject* record = FindAssetObject(bundleFileName);
  if (record && record->HasBundle()) CreateDisposeTask(*record, false);
}

void AssetManager::DelAsset(AssetSubType type, const std::string& module,
                            const std::string& assetName) {
  AssetObject* record = FindAssetObject(LoadHelper::GetAbFullName(type, module));
  if (record == nullptr) return;
  record->DelAsset(assetName);
  // Or a later request for all of them would miss this one.
  record->isLoadAllAsset = false;
}

void AssetManager::UnloadAsset(const BundleAsset& asset) { AssetBundle::UnloadAsset(asset); }

void AssetManager::UnloadUnuseAssets() { AssetBundle::UnloadUnusedAssets(); }

AssetObject& AssetManager::GetAssetObject(const std::string& bundleFileName) {
  if (AssetObject* found = FindAssetObject(bundleFileName)) return *found;
  auto record = GetNewAssetObject();
  record->SetName(bundleFileName, GetLoadPath(bundleFileName));
  // The map holds a shared pointer, so the reference stays good while other records are added, but
  // not beyond the record's removal.
  return *mAllAsset.Add(bundleFileName, std::move(record));
}

AssetObject* AssetManager::FindAssetObject(const std::string& bundleFileName) const {
  const auto* found = mAllAsset.Find(bundleFileName);
  return found ? found->get() : nullptr;
}

std::string AssetManager::GetLoadPath(const std::string& bundleFileName) const {
  return mPatchMap.ContainsKey(bundleFileName) ? GamePath::GetPatchPath(bundleFileName)
                                               : GamePath::GetInterPath(bundleFileName);
}

std::shared_ptr<AssetObject> AssetManager::GetNewAssetObject() {
  return ReferencePool::Get<AssetObject>();
}

void AssetManager::RemoveAssetObject(AssetObject& record) {
  const std::string name = record.abName();
  const auto* found = mAllAsset.Find(name);
  // A newer record may have taken the name, and it must not be removed in place of this one.
  if (found == nullptr || found->get() != &record) return;
  // Copied first, because found points into the map and removing the entry could destroy the
  // record before it reaches the pool.
  auto kept = *found;
  mAllAsset.Remove(name);
  ReferencePool::Release(std::move(kept));
}

void AssetManager::LoadBaseManifest() {
  ClearManifest();
  LoadBundleManifest();
}

// The records made before the update look for their files again, or a bundle that the update
// brought or replaced would still be read from where it was before, until the app restarts.
void AssetManager::ReLoadFiles() {
  // The patch map comes first, as GetLoadPath reads it both for the records and for the manifest's
  // own file.
  LoadPatchFiles();
  for (auto& [name, record] : mAllAsset) record->SetLoadPath(GetLoadPath(name));
  LoadBaseManifest();
}

void AssetManager::LoadPatchFiles() {
  const std::filesystem::path folder = GamePath::patchAssetsPath();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::filesystem::create_directories(folder, error);
    return;
  }
  mPatchMap.Clear();
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Only finished names count: "hero.mn" is taken as patched, "hero.mn.tmp" is not.
    if (entry.is_regular_file(error) && name.ends_with(".mn")) mPatchMap.Set(name, true);
  }
}

void AssetManager::LoadBundleManifest() {
  const std::string name =
      LoadHelper::AbNameWithExtention(LoadHelper::PathToAbName(std::string(GameConst::kAbIndex)));
  const auto bundle = AssetBundle::LoadFromFile(GetLoadPath(name), GameConst::kBundleOffset);
  if (!bundle) return QLogger::Asset("No bundle manifest: bundles load without their needs.");
  const BundleAssetRef asset = bundle->LoadAsset(kManifestAsset);
  if (asset && asset->type == BundleAssetType::Manifest)
    mManifest = BundleManifest::Parse(asset->text);
  // Without a manifest AddBundleDependence returns early, so bundles still load but their needs
  // are neither loaded nor counted.
  if (!mManifest) QLogger::Error("The bundle manifest is unreadable.");
  // This bundle was opened without a record, so no dispose task would ever close it.
  bundle->Unload();
}

void AssetManager::ClearAll() {
  ClearManifest();
  mPatchMap.Clear();
  // The map is emptied before the records are released, so a lookup made during the release finds
  // none of them.
  auto records = std::exchange(mAllAsset, {});
  for (auto& [name, record] : records) ReferencePool::Release(record);
  LoadRequestObject::ClearPool();
  UnloadUnuseAssets();
}

}  // namespace plinkora::framework
