/*
 * Runs an update from the version check to the final event. StartUpdate stores the caller's
 * callbacks and starts the check, whose end calls UpdateComplete; in UpdateOnce mode that starts
 * DownloadAb, which reports back through AllComplete. Both helpers live from Init until the next
 * other module state, and they send their messages and progress through this class. In UpdateLazy
 * mode the marks left by the check are read through HasUpdate instead.
 */
#include "framework/content/patch/updater_manager.h"

#include <filesystem>
#include <utility>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/locale/language_manager.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

UpdaterManager& ModuleHub::Updater() { return Get<UpdaterManager>(); }

void UpdaterManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) {
    // The word class is needed because the member function VersionFile hides the type's name in
    // this scope.
    mVersionFileObj = std::make_unique<class VersionFile>(*this);
    mDownloadObj = std::make_unique<DownloadAb>(*this);
    return;
  }
  mVersionFileObj.reset();
  mDownloadObj.reset();
}

void UpdaterManager::StartUpdate(UpdaterMode mode, VeGameAction<float> progress,
                                 VeGameAction<const std::string&> message,
                                 VeGameAction<> complete) {
  mMode = mode;
  // The callbacks are replaced even when a check or download is already running, so its end
  // reports to the latest caller.
  mProgress = std::move(progress);
  mMessage = std::move(message);
  mComplete = std::move(complete);
  ShowMessage(ModuleHub::Lang().Get("正在加载配置文件"));
  RefreshProgress(0.f);
  // Read before Check, which sets the loading flag itself and would make every start look like a
  // second one.
  const bool running = mVersionFileObj->isLoading();
  mVersionFileObj->Check();
  // A second start during a check joins it, and must not start a second download at its end.
  if (running && joinedCheck_) return;
  joinedCheck_ = true;
  // Added after Check, because a fresh check drops the callbacks it finds. A check started
  // directly on the VersionFile leaves joinedCheck_ false, so UpdateComplete is still added to it.
  mVersionFileObj->OnComplete(VeGameAction<>(*this, [this] { UpdateComplete(); }));
}

void UpdaterManager::UpdateComplete() {
  joinedCheck_ = false;
  ShowMessage(ModuleHub::Lang().Get("加载配置文件完成"));
  RefreshProgress(1.f);
  // Only this branch leads on to AllComplete. If a download is already running, its own end will
  // call the newly stored callbacks.
  if (HasMode(UpdaterMode::UpdateOnce) && !mDownloadObj->isDownloading()) {
    mDownloadObj->DownloadPatch();
  }
}

// Raised after a failed update too, so that patches stored by an earlier one are used.
void UpdaterManager::AllComplete() {
  // An empty batch counts as accepted too, since nothing was rejected.
  if (mDownloadObj->allAccepted() && mVersionFileObj->hasServerList()) {
    if (!mVersionFileObj->SaveServerList())
      QLogger::Error("VB__ The version list cannot be stored");
  }
  // Made first, so that it hears the event even when nothing has loaded content yet.
  ModuleHub::Asset();
  ModuleHub::Event().Dispatch(EventId::kUpdateOver);
  if (mComplete) QLogger::Guard<VeGameException>([&] { mComplete(); });
}

bool UpdaterManager::HasUpdate(const std::string& bundleFileName) const {
  if (!HasMode(UpdaterMode::UpdateLazy) || !mVersionFileObj) return false;
  // The list is keyed by bare names: "ui/shop.bundle" is looked up as "shop".
  const std::string bare = std::filesystem::path(bundleFileName).stem().string();
  const VersionData* entry = FindAbData(bare);
  return entry && entry->needUpdate;
}

bool UpdaterManager::HasMode(UpdaterMode flag) const {
  const int bits = static_cast<int>(flag);
  // A combined mode of 6 (2 | 4) passes for both update flags, as 6 & 4 = 4. None has a bit of its
  // own, since a flag of 0 would match every mode.
  return (static_cast<int>(mMode) & bits) == bits;
}

const VersionData* UpdaterManager::FindAbData(const std::string& bundleName) const {
  return mVersionFileObj ? mVersionFileObj->Find(bundleName) : nullptr;
}

std::string UpdaterManager::GetReadableProgressStr() const {
  return mDownloadObj ? mDownloadObj->GetReadableProgress() : std::string();
}

void UpdaterManager::ShowMessage(const std::string& text) {
  if (mMessage) QLogger::Guard<VeGameException>([&] { mMessage(text); });
}

void UpdaterManager::RefreshProgress(float progress) {
  if (mProgress) QLogger::Guard<VeGameException>([&] { mProgress(progress); });
}

}  // namespace plinkora::framework
