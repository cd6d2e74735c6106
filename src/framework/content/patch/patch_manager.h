#pragma once

#include <memory>
#include <string>

#include "framework/content/patch/patch_object.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/core/module_hub.h"

namespace plinkora::framework {

// Fetches bundles from the patch server: items wait, at most one starts a frame, and at most
// five download at once. Main thread only.
class PatchManager final : public VeGameModule {
 public:
  static constexpr int kMaxDownloading = 5;

  // Waits from the next frame on; set its callbacks before then.
  PatchObject& AddDownloadFile(const std::string& bundleName);
  ExList<PatchObject*> AddDownloadAbFiles(const ExList<std::string>& bundleNames);

  void FrameUpdate();
  void ProcessWait();
  void ProcessLoading();
  std::shared_ptr<PatchObject> GetOneWait() { return mWaitList.PopFirst(); }
  void AddWait(std::shared_ptr<PatchObject> item);
  void AddDownloading(std::shared_ptr<PatchObject> item);
  void RemoveDownloading(const std::shared_ptr<PatchObject>& item);
  void FinishDownload(const std::shared_ptr<PatchObject>& item);
  void ClearAll();

  int downloadingCount() const { return mDownloadingCount; }
  int waitCount() const { return mWaitCount; }

  void OnEvent(ModuleState state) override;

 private:
  ObjectPool<PatchObject> mPool{&PatchObject::Init, &PatchObject::Dispose};
  ExList<std::shared_ptr<PatchObject>> mDownloadingList;
  ExList<std::shared_ptr<PatchObject>> mWaitList;
  ExList<std::shared_ptr<PatchObject>> mDelList;
  int mDownloadingCount = 0;
  int mWaitCount = 0;
};

}  // namespace plinkora::framework
