#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/collections/ex_list.h"
#include "platform/core/handle.h"

namespace plinkora::framework {

class PatchObject;
class UpdaterManager;
struct VersionData;

// The immediate update: fetches every bundle of the server's version list, with a progress
// weighted by bytes.
class DownloadAb : public Owner {
 public:
  explicit DownloadAb(UpdaterManager& updater) : mUpdater(updater) {}

  void DownloadPatch();
  void ItemPropress(int index, float fraction);
  void ItemComplete(int index);
  void RefreshProgress();
  void CompleteDownload();
  void HandleEachVersionData(const VersionData& entry);

  int64_t totalSize() const { return mTotalFileSize; }
  float downloadSize() const;
  // As in "0.50K/ 1.00M"; empty before any download.
  std::string GetReadableProgress() const;
  bool isDownloading() const { return downloading_; }
  // Every file of the last download was stored.
  bool allAccepted() const { return rejected_ == 0; }

 private:
  int64_t ReceivedBytes() const;

  UpdaterManager& mUpdater;
  ExList<std::string> mDownloadList;
  std::vector<int64_t> mDownloadSize;
  int64_t mTotalFileSize = 0;
  ExList<PatchObject*> mAllDownloadObject;
  int mLeftCount = 0;
  int rejected_ = 0;
  bool downloading_ = false;
  bool started_ = false;
};

}  // namespace plinkora::framework
