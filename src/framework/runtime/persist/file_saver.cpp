/*
 * Saves one SaverData object as a JSON file and loads it back. Saving serializes on the calling
 * thread and hands over finished bytes, to be written in the background or at once. Loading,
 * deleting and streaming go through SettledPath, which waits for pending writes, so they do not
 * meet a file that is still being written. The dirty flag and the result of the last write decide
 * whether the periodic check saves again. The encrypted variant passes the same JSON through
 * MixTool in both directions.
 */
#include "framework/runtime/persist/file_saver.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/runtime/persist/file_helper.h"
#include "framework/runtime/persist/mix_tool.h"
#include "framework/runtime/persist/save_file.h"
#include "framework/runtime/persist/saver_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/io/app_settings.h"
#include "platform/io/files.h"

namespace plinkora::framework {
namespace {

std::filesystem::path PathOf(const std::string& name) {
  if (!IsPlainFileName(name)) QLogger::ToEx("Save Name Is Invalid: " + name);
  return SaverManager::savePath() / (name + std::string(FileSaver::kExtension));
}

void ReadInto(SaverData& data, const std::string& text) {
  const Json json = text.empty() ? Json() : ParseJson(text);
  // An empty file or a JSON null leaves the data as its factory made it. Any other value that is
  // not an object throws, which LoadData treats as a damaged file.
  if (json.is_null()) return;
  if (!json.is_object()) throw std::runtime_error("the file holds no JSON object");
  data.ReadJson(json);
}

}  // namespace

void SaverData::Save() const { ModuleHub::Saver().Save(fileName()); }

void FileSaver::WriteStream::Close() { file_.WriteNow(str()); }

FileSaver::FileSaver(const std::string& name)
    : mFilePath(PathOf(name)), file_(SaveFile::At(mFilePath)) {
  // A folder that cannot be made shows as a failed write.
  std::error_code ignored;
  std::filesystem::create_directories(mFilePath.parent_path(), ignored);
}

std::string FileSaver::LoadImmediately() { return FileHelper::ReadText(SettledPath()); }

void FileSaver::Checker() {
  // A background save clears the flag before its outcome is known, so a failed write has to be
  // asked for separately or it would not be repeated.
  if (mIsDirty || file_.lastWriteFailed()) SaveImmediately();
}

void FileSaver::SaveImmediately() {
  if (auto bytes = Serialize()) {
    // The bytes are a snapshot, so the data may change while they are written. With no data
    // loaded, nothing is written and the flag stays as it was.
    file_.WriteInBackground(std::move(*bytes));
    mIsDirty = false;
  }
}

void FileSaver::SaveImmediatelyInMain() {
  if (const auto bytes = Serialize()) {
    file_.WriteNow(*bytes);
    mIsDirty = false;
  }
}

void FileSaver::Delete() {
  // Waiting for pending writes matters here too: one that finished after the removal would create
  // the file again.
  std::filesystem::remove(SettledPath());
  // A change from before the deletion must not bring the file back at the next check.
  mIsDirty = false;
}

std::istringstream FileSaver::GetReadStream() {
  return std::istringstream(FileHelper::ReadText(SettledPath()));
}

std::shared_ptr<SaverData> FileSaver::LoadData(Factory create) {
  std::shared_ptr<SaverData> data = create();
  const auto read = [&] {
    if (std::filesystem::exists(SettledPath())) ReadInto(*data, LoadImmediately());
  };
  // A missing file is not a failure and gives fresh data. After an error the file is put aside and
  // the object made anew, because ReadJson may have filled part of it before throwing.
  if (!QLogger::Guard(read, "JsonServer Load Error")) {
    SetFileAside(mFilePath);
    data = create();
  }
  return data;
}

std::optional<std::string> FileSaver::Serialize() const {
  // No data means no bytes, so the saving methods leave an existing file alone instead of
  // replacing it with an empty object.
  if (!mCurData) return std::nullopt;
  Json object = Json::object();
  mCurData->WriteJson(object);
  return DumpJson(object);
}

const std::filesystem::path& FileSaver::SettledPath() const {
  file_.WaitForWrites();
  return mFilePath;
}

EncryptedJsonSaver::EncryptedJsonSaver(const std::string& name)
    : FileSaver(name), key_(AppSettings::Instance().GetString("framework.mixing.saveKey")) {}

std::string EncryptedJsonSaver::LoadImmediately() {
  // Read as bytes, since ReadText could take the first mixed bytes for a byte-order mark and
  // convert the rest.
  std::string text = FileHelper::ReadBytes(SettledPath());
  MixTool::StreamMixByteData(text, key_);
  return text;
}

std::optional<std::string> EncryptedJsonSaver::Serialize() const {
  std::optional<std::string> bytes = FileSaver::Serialize();
  // Loading makes the same call with the same key, so a change to either side has to be matched on
  // the other or existing saves become unreadable.
  if (bytes) MixTool::StreamMixByteData(*bytes, key_);
  return bytes;
}

}  // namespace plinkora::framework
