#pragma once

#include <memory>
#include <string>

#include "framework/content/patch/download_ab.h"
#include "framework/content/patch/version_file.h"
#include "framework/runtime/core/module_hub.h"

namespace plinkora::framework {

// Flags; None is 1, not 0.
enum class UpdaterMode { None = 1, UpdateOnce = 2, UpdateLazy = 4 };

// The hot update: compares the patch server's version list with the app's, then fetches the
// changed bundles at once (UpdateOnce) or marks them, so that each is fetched when it is first
// loaded (UpdateLazy). An immediate update ends with the event kUpdateOver, after which new loads
// use the patch folder; its list is kept as the app's own only when every file was stored.
class UpdaterManager final : public VeGameModule {
 public:
  void StartUpdate(UpdaterMode mode, VeGameAction<float> progress,
                   VeGameAction<const std::string&> message, VeGameAction<> complete);
  // Whether the asset loader must fetch the bundle first: its file name, with or without folder.
  bool HasUpdate(const std::string& bundleFileName) const;
  bool HasMode(UpdaterMode flag) const;
  const VersionData* FindAbData(const std::string& bundleName) const;
  std::string GetReadableProgressStr() const;

  void ShowMessage(const std::string& text);
  void RefreshProgress(float progress);
  void AllComplete();
  void UpdateComplete();

  UpdaterMode mode() const { return mMode; }
  class VersionFile& VersionFile() {
    return *mVersionFileObj;
  }
  const class VersionFile& VersionFile() const { return *mVersionFileObj; }
  DownloadAb& Downloader() { return *mDownloadObj; }

  void OnEvent(ModuleState state) override;

 private:
  VeGameAction<float> mProgress;
  VeGameAction<const std::string&> mMessage;
  VeGameAction<> mComplete;
  std::unique_ptr<class VersionFile> mVersionFileObj;
  std::unique_ptr<DownloadAb> mDownloadObj;
  UpdaterMode mMode = UpdaterMode::None;
  // UpdateComplete waits on the running check already.
  bool joinedCheck_ = false;
};

}  // namespace plinkora::framework
