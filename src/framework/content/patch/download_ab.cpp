/*
 * Turns the version list into a batch of bundle downloads and adds up their progress and results.
 * DownloadPatch collects the names, queues them with the PatchManager and hooks the returned items
 * to ItemPropress and ItemComplete, using the position in mDownloadList as the common index. Each
 * completion lowers mLeftCount, and at zero CompleteDownload hands control to
 * UpdaterManager::AllComplete. The counters serve one batch at a time, so a new DownloadPatch must
 * wait for the running one to end.
 */
#include "framework/content/patch/download_ab.h"

#include <numeric>

#include "framework/content/locale/language_manager.h"
#include "framework/content/patch/patch_manager.h"
#include "framework/content/patch/updater_manager.h"
#include "framework/content/patch/version_file.h"
#include "framework/runtime/persist/algor_tool.h"

namespace plinkora::framework {

void DownloadAb::DownloadPatch() {
  mDownloadList.clear();
  mTotalFileSize = 0;
  rejected_ = 0;
  mUpdater.VersionFile().HandleData(VeGameAction<const VersionData&>(
      [this](const VersionData& entry) { HandleEachVersionData(entry); }));
  mLeftCount = mDownloadList.Count();
  mDownloadSize.assign(mDownloadList.size(), 0);
  started_ = true;
  // With nothing queued no ItemComplete would ever come, so the batch is ended here.
  if (mDownloadList.empty()) return CompleteDownload();

  downloading_ = true;
  mUpdater.ShowMessage(ModuleHub::Lang().Get("正在下载补丁"));
  mUpdater.RefreshProgress(0.f);
  mAllDownloadObject = ModuleHub::Patch().AddDownloadAbFiles(mDownloadList);
  const VeGameAction<int, float> progress(
      *this, [this](int index, float fraction) { ItemPropress(index, fraction); });
  const VeGameAction<int> complete(*this, [this](int index) { ItemComplete(index); });
  // The items only wait until a later FrameUpdate, so the callbacks are in place before any of
  // them starts.
  for (int index = 0; index < mAllDownloadObject.Count(); ++index) {
    mAllDownloadObject[index]->SetIndex(index).SetPropress(progress).SetComplete(complete);
  }
}

void DownloadAb::HandleEachVersionData(const VersionData& entry) {
  // The size counts only when the name was newly added, which keeps the total in step with the
  // queued files.
  if (mDownloadList.AddNoMul(entry.abName)) mTotalFileSize += entry.size;
}

void DownloadAb::ItemPropress(int index, float fraction) {
  if (index < 0 || index >= mDownloadList.Count()) return;
  // Looked up again on each call, since a new check may have reread the list and dropped the
  // entry; its share is then 0 bytes.
  const VersionData* entry = mUpdater.VersionFile().Find(mDownloadList[index]);
  const int64_t size = entry ? entry->size : 0;
  // For example, 3000 bytes at 0.5 count as 1500; beside an unstarted file of 1000 bytes the
  // progress is 1500 / 4000 = 0.375.
  mDownloadSize[static_cast<size_t>(index)] =
      static_cast<int64_t>(static_cast<double>(size) * fraction);
  RefreshProgress();
}

// Nothing to fetch is as good as all of it: a total of 0 gives 1, never NaN.
void DownloadAb::RefreshProgress() {
  const float progress = mTotalFileSize > 0
                             ? static_cast<float>(static_cast<double>(ReceivedBytes()) /
                                                  static_cast<double>(mTotalFileSize))
                             : 1.f;
  mUpdater.RefreshProgress(progress);
}

void DownloadAb::ItemComplete(int index) {
  if (index >= 0 && index < mAllDownloadObject.Count()) {
    // The result must be read now: once the PatchManager releases the item, Dispose resets
    // accepted().
    const PatchObject* item = mAllDownloadObject[index];
    if (item && !item->accepted()) ++rejected_;
  }
  if (--mLeftCount > 0) return;
  CompleteDownload();
}

void DownloadAb::CompleteDownload() {
  // Cleared before AllComplete runs the caller's callback, because UpdateComplete starts no
  // download while this flag is set.
  downloading_ = false;
  mAllDownloadObject.clear();
  mUpdater.AllComplete();
}

int64_t DownloadAb::ReceivedBytes() const {
  return std::accumulate(mDownloadSize.begin(), mDownloadSize.end(), int64_t{0});
}

float DownloadAb::downloadSize() const { return static_cast<float>(ReceivedBytes()); }

std::string DownloadAb::GetReadableProgress() const {
  if (!started_) return {};
  return MemUtil::FormatByte(downloadSize()) + "/ " +
         MemUtil::FormatByte(static_cast<float>(mTotalFileSize));
}

}  // namespace plinkora::framework
