/*
 * Loads the server's and the app's version lists, parses both and marks the server entries that
 * differ. Check starts the two reads, which may end in either order; each ends in
 * LoadVersionComplete, and the second one triggers CheckFinish. There CompareData sets the marks
 * before the completion callbacks run, so callers should read the entries only after completion.
 * The server's raw text is kept beside the parsed entries, so that SaveServerList can store it
 * later.
 */
#include "framework/content/patch/version_file.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "framework/content/bundles/game_path.h"
#include "framework/content/bundles/load_helper.h"
#include "framework/runtime/core/web_request_manager.h"
#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/persist/io_manager.h"
#include "framework/runtime/persist/mix_tool.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "platform/core/strings.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

// Lines are cut at '\n', so a file with Windows line ends leaves a '\r' on each, which would
// otherwise spoil the size field.
std::string_view TrimLine(std::string_view line) {
  const auto trimChar = [](std::string_view text, char each) {
    while (!text.empty() && text.front() == each) text.remove_prefix(1);
    while (!text.empty() && text.back() == each) text.remove_suffix(1);
    return text;
  };
  return Trim(trimChar(trimChar(line, '\r'), '\n'));
}

std::optional<int64_t> ParseSize(std::string_view text) {
  int32_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The whole field must be a number that fits in 32 bits: "120" gives 120, while "12x", an empty
  // field and "2147483648" give nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return size;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t bar = line.find('|', start);
    // At the last field bar is npos and the length is far too large, but substr cuts it to what is
    // left. "a|b|12" gives three fields, and an empty line gives one empty field.
    fields.push_back(line.substr(start, bar - start));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

}  // namespace

std::string VersionFile::versionNameWithExt() {
  return LoadHelper::AbNameWithExtention(
      LoadHelper::EnMixAbName(std::string(GameConst::kVersionName)));
}

VersionFile& VersionFile::Check() {
  if (mIsLoading) return *this;
  // Set before either read starts, because the server's part ends within the call when no address
  // is configured.
  mFileCount = 2;
  mIsLoading = true;
  mComplete = nullptr;
  // Forgotten at each check, so that hasServerList never speaks for an earlier one.
  serverText_.reset();
  RequestServerVersionFile();
  ReadLocalVersionFile();
  return *this;
}

VersionFile& VersionFile::OnComplete(const VeGameAction<>& callback) {
  // Appended rather than replaced, so several callers can wait on the same check.
  mComplete += callback;
  return *this;
}

void VersionFile::HandleData(const VeGameAction<const VersionData&>& each) const {
  for (const auto& [name, entry] : mServerData) each(entry);
}

void VersionFile::RequestServerVersionFile() {
  const std::string base(Trim(ModuleHub::Setting().Game().GetDownloadUrl()));
  if (base.empty()) return LoadVersionComplete();
  const VeGameAction<const std::string&> done(
      *this, [this](const std::string& text) { UpdateDataCallback(text); });
  ModuleHub::Web().Request(FileHelper::CombinePath({base, versionNameWithExt()})).OnComplete(done);
}

void VersionFile::ReadLocalVersionFile() {
  const VeGameAction<const std::optional<std::string>&> done(
      *this, [this](const std::optional<std::string>& text) { ReadLocalComplete(text); });
  ModuleHub::IO().Read(GamePath::GetLocalPath(versionNameWithExt()), done);
}

// A list that was cut short or spoilt still says what it can, but is not kept in place of the
// app's.
void VersionFile::UpdateDataCallback(const std::string& text) {
  if (!text.empty()) {
    if (ParseNewVersion(MixTool::DecodeBaseStr(text))) {
      serverText_ = text;
    } else {
      QLogger::Error("VB__ The patch server's version list is not whole, and is not kept");
    }
  } else {
    // Emptied so that CompareData falls back to the app's own entries instead of an earlier server
    // list.
    mServerData.Clear();
    QLogger::Updater("No version list from the patch server.");
  }
  LoadVersionComplete();
}

void VersionFile::ReadLocalComplete(const std::optional<std::string>& text) {
  // A missing file is treated as empty text, not as a failure, so the check goes on.
  ParseOldVersion(MixTool::DecodeBaseStr(text.value_or("")));
  LoadVersionComplete();
}

void VersionFile::LoadVersionComplete() {
  // The first read to end takes the count from 2 to 1 and returns; the second takes it to 0 and
  // goes on.
  if (--mFileCount > 0) return;
  CheckFinish();
}

void VersionFile::CheckFinish() {
  CompareData();
  // Cleared before the callbacks, so that they see the check as finished.
  mIsLoading = false;
  CompleteVersion();
}

void VersionFile::CompleteVersion() {
  mComplete.ForEach(
      [](const VeGameAction<>::Function& callback) { QLogger::Guard([&] { callback(); }); });
}

void VersionFile::CompareData() {
  if (mServerData.empty()) {
    // The copies keep needUpdate false, so HasUpdate asks for nothing when there is no server list
    // to compare with.
    for (const auto& [name, entry] : mLocalData) mServerData.Add(name, entry);
    return;
  }
  // With a:h1, b:h2, c:h3 on the server and a:h1, b:h0 in the app, a stays unmarked, b needs an
  // update, and c needs one and is new. Names that only the app lists are not looked at.
  for (auto& [name, entry] : mServerData) {
    const VersionData* local = mLocalData.Find(name);
    entry.isNewFile = local == nullptr;
    entry.needUpdate = local == nullptr || local->md5Value != entry.md5Value;
  }
}

bool VersionFile::ParseContent(const std::string& text, Entries& target) {
  target.Clear();
  bool whole = true;
  size_t start = 0;
  // The bound includes the end of the text, so a final '\n' yields one more, blank line, which
  // does no harm.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = TrimLine(std::string_view(text).substr(start, end - start));
    start = end + 1;
    const auto fields = SplitFields(line);
    if (fields.size() != 3) {
      // A line with the wrong number of fields is skipped and reading goes on; unless it is blank,
      // the result can no longer be true.
      whole = whole && line.empty();
      continue;
    }
    const std::optional<int64_t> size = ParseSize(fields[2]);
    const std::string name(fields[0]);
    // A bad size or a repeated name stops the reading at once, and the entries added before it
    // stay in the map.
    if (!size || target.ContainsKey(name)) {
      QLogger::Error(fmt::format("VB__ Version List Error: {}", line));
      return false;
    }
    target.Add(name, {name, std::string(fields[1]), *size});
  }
  return whole;
}

bool VersionFile::SaveServerList() const {
  if (!serverText_) return false;
  // Written exactly as received, because ReadLocalComplete decodes the text it reads.
  return WriteFile(GamePath::GetPersistDataPath(versionNameWithExt()), *serverText_);
}

}  // namespace plinkora::framework
