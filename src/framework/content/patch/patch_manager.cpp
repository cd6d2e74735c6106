/*
 * Moves pooled PatchObjects from a wait list to a download list, and back to the pool when they
 * end. Each FrameUpdate first admits a waiting item and then goes through the downloads, starting
 * the prepared ones and collecting the finished ones. An item's own state drives this:
 * StartDownload and DownloadComplete change it, and ProcessLoading reads it. The two counts mirror
 * the list sizes and must be refreshed whenever a list changes.
 */
#include "framework/content/patch/patch_manager.h"

#include <utility>

#include "framework/runtime/core/mono_manager.h"

namespace plinkora::framework {

PatchManager& ModuleHub::Patch() { return Get<PatchManager>(); }

void PatchManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) {
    ModuleHub::Mono().update.Subscribe(*this, [this] { FrameUpdate(); });
    return;
  }
  // Any state other than Init ends up here; the frame callback goes first, so that no FrameUpdate
  // works on the cleared lists.
  ModuleHub::Mono().update.Unsubscribe(*this);
  ClearAll();
}

PatchObject& PatchManager::AddDownloadFile(const std::string& bundleName) {
  auto item = mPool.Get();
  item->SetAbName(bundleName);
  // Taken before the move empties the pointer; the object itself stays alive in the wait list.
  PatchObject& added = *item;
  AddWait(std::move(item));
  return added;
}

ExList<PatchObject*> PatchManager::AddDownloadAbFiles(const ExList<std::string>& bundleNames) {
  ExList<PatchObject*> items(bundleNames.Count());
  for (const std::string& name : bundleNames) items.push_back(&AddDownloadFile(name));
  return items;
}

void PatchManager::FrameUpdate() {
  ProcessWait();
  ProcessLoading();
}

void PatchManager::ProcessWait() {
  // With 12 items queued, the first five frames admit one each, and the sixth item waits until a
  // download has been released.
  if (mDownloadingCount >= kMaxDownloading || mWaitCount == 0) return;
  auto item = GetOneWait();
  mWaitCount = mWaitList.Count();
  AddDownloading(std::move(item));
}

void PatchManager::ProcessLoading() {
  if (mDownloadingList.empty()) return;
  // By index: a completion may queue further items, which join the wait list only.
  for (int index = 0; index < mDownloadingList.Count(); ++index) {
    // A copy of the shared pointer, so the item outlives any change its callbacks make to the
    // list.
    const auto item = mDownloadingList[index];
    if (item->state == PatchState::Prepare) item->StartDownload();
    // Tested after the start, so a request that ends within StartDownload is collected in the same
    // pass.
    if (item->state == PatchState::None || item->state == PatchState::Complete) {
      mDelList.push_back(item);
    }
  }
  // Removal waits until the loop above is over, because taking items out during it would shift the
  // indexes and skip some.
  for (const auto& item : std::exchange(mDelList, {})) FinishDownload(item);
}

void PatchManager::AddWait(std::shared_ptr<PatchObject> item) {
  mWaitList.push_back(std::move(item));
  mWaitCount = mWaitList.Count();
}

void PatchManager::AddDownloading(std::shared_ptr<PatchObject> item) {
  mDownloadingList.push_back(std::move(item));
  mDownloadingCount = mDownloadingList.Count();
}

void PatchManager::RemoveDownloading(const std::shared_ptr<PatchObject>& item) {
  mDownloadingList.Remove(item);
  mDownloadingCount = mDownloadingList.Count();
}

void PatchManager::FinishDownload(const std::shared_ptr<PatchObject>& item) {
  RemoveDownloading(item);
  mPool.Release(item);
}

void PatchManager::ClearAll() {
  for (const auto& item : std::exchange(mWaitList, {})) mPool.Release(item);
  for (const auto& item : std::exchange(mDownloadingList, {})) mPool.Release(item);
  mDelList.clear();
  mPool.Clear();
  mDownloadingCount = 0;
  mWaitCount = 0;
}

}  // namespace plinkora::framework
