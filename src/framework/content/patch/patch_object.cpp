/*
 * Downloads one bundle, checks it against the version list and stores it in the patch folder. The
 * PatchManager calls StartDownload, the web request reports back through ProgressData and
 * DownloadComplete, and Reject decides whether the bytes may be written. The outcome is left in
 * accepted_ and state for the completion callback and the PatchManager to read. Dispose then wipes
 * the object for its next use from the pool.
 */
#include "framework/content/patch/patch_object.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/content/bundles/game_path.h"
#include "framework/content/bundles/load_helper.h"
#include "framework/content/patch/updater_manager.h"
#include "framework/content/patch/version_file.h"
#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/persist/algor_tool.h"
#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

bool IsMd5Hex(std::string_view text) {
  return text.size() == 32 && std::ranges::all_of(text, [](char each) {
           // The cast matters: std::isxdigit is undefined for negative values, which a plain char
           // above 127 can have.
           return std::isxdigit(static_cast<unsigned char>(each)) != 0;
         });
}

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char each) { return static_cast<char>(std::tolower(each)); });
  return text;
}

}  // namespace

PatchObject& PatchObject::SetAbName(std::string name) {
  mAbName = std::move(name);
  // The address depends on the name, so it is rebuilt with it and is ready before StartDownload.
  GenDownloadUrl();
  return *this;
}

PatchObject& PatchObject::SetIndex(int index) {
  mIndex = index;
  return *this;
}

PatchObject& PatchObject::SetPropress(VeGameAction<int, float> progress) {
  mProgress = std::move(progress);
  return *this;
}

PatchObject& PatchObject::SetComplete(VeGameAction<int> complete) {
  mComplete = std::move(complete);
  return *this;
}

void PatchObject::GenDownloadUrl() {
  const std::string base(Trim(ModuleHub::Setting().Game().GetDownloadUrl()));
  mDownloadUrl = FileHelper::CombinePath({base, LoadHelper::AbNameWithExtention(mAbName)});
}

// Prepare is what makes ProcessLoading start the item once it has been admitted.
void PatchObject::Init() { state = PatchState::Prepare; }

void PatchObject::Dispose() {
  state = PatchState::None;
  // The module is looked up and tested rather than taken for granted, because items are also
  // disposed when modules shut down.
  if (auto* web = ModuleEntry::FindModule<WebRequestManager>()) web->CancelRequest(mWebRequest);
  mWebRequest = nullptr;
  mAbName.clear();
  mDownloadUrl.clear();
  mProgress = nullptr;
  mComplete = nullptr;
  mIndex = 0;
  // A leftover true would make the next bundle that uses this object look stored even if its
  // download failed.
  accepted_ = false;
}

void PatchObject::StartDownload() {
  // Set before the request is made: were it set afterwards, a request that ended at once would
  // have its Complete overwritten, and the item would never be collected.
  state = PatchState::Downloading;
  const VeGameAction<const std::string*> done(
      *this, [this](const std::string* bytes) { DownloadComplete(bytes); });
  const VeGameAction<float> progress(*this, [this](float fraction) { ProgressData(fraction); });
  mWebRequest = ModuleHub::Web().Request(mDownloadUrl).OnComplete(done).OnProgress(progress);
}

void PatchObject::ProgressData(float fraction) {
  if (!mProgress) return;
  QLogger::Guard<VeGameException>([&] { mProgress(mIndex, fraction); });
}

std::string PatchObject::Reject(const std::string* bytes) const {
  // The name comes from the server, and must not lead the file out of the patch folder.
  if (!IsPlainFileName(LoadHelper::AbNameWithExtention(mAbName))) return "Name Error";
  // The list may have been reread since the item was queued, so the entry can be missing even for
  // a name that came from it.
  const VersionData* entry = ModuleHub::Updater().FindAbData(mAbName);
  if (bytes == nullptr || entry == nullptr) return "Size Error";
  // The cheap size comparison comes before hashing, so a truncated file is turned away without
  // computing its digest.
  if (static_cast<int64_t>(bytes->size()) != entry->size) return "Size Error";
  // Only the listed value is lowered, so the comparison relies on AlgorTool::Md5 giving lower-case
  // digits.
  if (IsMd5Hex(entry->md5Value) && AlgorTool::Md5(*bytes) != Lower(entry->md5Value)) {
    return "Hash Error";
  }
  return {};
}

// Written beside the old file and renamed over it, so that a failure keeps the old patch.
void PatchObject::DownloadComplete(const std::string* bytes) {
  const std::string fault = Reject(bytes);
  if (fault.empty()) {
    const std::string target = GamePath::GetPatchPath(LoadHelper::AbNameWithExtention(mAbName));
    // The pointer can be followed here because Reject reports a fault for null bytes.
    accepted_ = WriteFile(target, *bytes);
    if (!accepted_) QLogger::Error(fmt::format("VB__ DownloadComplete Store Error {}", mAbName));
  } else {
    QLogger::Error(fmt::format("VB__ DownloadComplete {} {}", fault, mAbName));
  }
  // State and accepted_ are both final before the callback runs: DownloadAb::ItemComplete reads
  // accepted(), and ProcessLoading releases the item on its next pass.
  state = PatchState::Complete;
  if (mComplete) QLogger::Guard([&] { mComplete(mIndex); });
}

}  // namespace plinkora::framework
