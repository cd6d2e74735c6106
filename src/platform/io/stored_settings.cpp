/*
 * Keeps the settings in memory and writes the changed keys through to a SettingsDatabase.
 * Construction tries the file for writing, then falls back to reading it alone, which leaves
 * database_ null and the store in memory only. Getters read values_; setters and deletions change
 * it and note the key in unsaved_. Save hands both to Commit, where a noted key that values_ lacks
 * is a deletion.
 */
#include "platform/io/stored_settings.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/io/settings_database.h"

namespace plinkora {
namespace {

using Access = SettingsDatabase::Access;

struct Opened {
  std::unique_ptr<SettingsDatabase> database;
  StoredSettings::Values values;
};

Opened Open(const std::filesystem::path& file, Access access) {
  auto database = std::make_unique<SettingsDatabase>(file, access);
  StoredSettings::Values values = database->ReadAll();
  return {std::move(database), std::move(values)};
}

Opened OpenOrStartAfresh(const std::filesystem::path& file) {
  try {
    return Open(file, Access::ReadWrite);
  } catch (const SettingsDatabase::Error& error) {
    // The first attempt has closed its connection by the time the handler runs. Errors other than
    // damage go to the caller and leave the file alone.
    if (!error.damaged || !SetFileAside(file)) throw;
    // SQLite finds the log by the file's name, so one left behind would sit beside the new
    // database.
    SetFileAside(file.string() + "-wal");
    std::error_code ignored;
    std::filesystem::remove(file.string() + "-shm", ignored);
    Log::Warning(fmt::format("{} is damaged ({}); it has been set aside and the game starts afresh",
                             file.string(), error.what()));
  }
  return Open(file, Access::ReadWrite);
}

StoredSettings::Values ReadWhatIsThere(const std::filesystem::path& file) {
  try {
    return Open(file, Access::ReadOnly).values;
  } catch (const SettingsDatabase::Error&) {
    return {};
  }
}

}  // namespace

StoredSettings::StoredSettings(const std::filesystem::path& file) {
  try {
    Opened opened = OpenOrStartAfresh(file);
    database_ = std::move(opened.database);
    values_ = std::move(opened.values);
  } catch (const SettingsDatabase::Error& error) {
    Log::Warning(fmt::format("cannot write {} ({}); progress will not be saved", file.string(),
                             error.what()));
    values_ = ReadWhatIsThere(file);
  }
}

StoredSettings::~StoredSettings() {
  // After a failed commit the flag is false while keys still wait in unsaved_; setting it gives
  // them one last try.
  changedSinceSave_ = !unsaved_.empty();
  Save();
}

void StoredSettings::Hold() { ++holds_; }

void StoredSettings::Release() {
  if (holds_ > 0) --holds_;
}

StoredSettings& StoredSettings::Instance() { return Installed<StoredSettings>(); }

bool StoredSettings::HasKey(std::string_view key) const { return values_.contains(key); }

std::optional<StoredSettings::Value> StoredSettings::Get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

template <class T>
const T* StoredSettings::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int64_t>(key);
  // A stored 3000000000 does not fit a 32-bit int and gives the fallback.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void StoredSettings::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // The type counts too: an integer 1 replaced by a double 1.0 is a change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  MarkUnsaved(key);
}

void StoredSettings::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // The key is copied before the erase, since the view may point into the very entry that goes.
  MarkUnsaved(key);
  values_.erase(found);
}

void StoredSettings::DeleteAll() {
  for (const auto& [key, value] : values_) MarkUnsaved(key);
  values_.clear();
}

void StoredSettings::MarkUnsaved(std::string_view key) {
  unsaved_.emplace(key);
  changedSinceSave_ = true;
}

void StoredSettings::Save() {
  // The order matters: while held, the flag is not touched, so it survives until the release. It
  // is cleared before the commit, so a failure waits for the next change.
  if (holds_ > 0 || !std::exchange(changedSinceSave_, false) || !database_) return;
  try {
    database_->Commit(unsaved_, values_);
    unsaved_.clear();
    lastSaveFailed_ = false;
  } catch (const SettingsDatabase::Error& error) {
    // In a row of failures only the first is logged; unsaved_ stays as it is for the next commit.
    if (std::exchange(lastSaveFailed_, true)) return;
    Log::Warning(fmt::format("progress cannot be saved at present: {}", error.what()));
  }
}

}  // namespace plinkora
