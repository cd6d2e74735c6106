#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace plinkora {

class SettingsDatabase;

// The player's key-value store, "settings.db" in the data folder. Main thread only.
//
// A frame's writes are committed as one transaction at its end, so a purchase is stored whole or
// not at all. Writes that span frames but belong together, as a move of the board and the prizes
// paid on its way, are held until the last of them. A disk that fails costs a warning; the values
// live on in memory.
class StoredSettings {
 public:
  using Value = std::variant<int64_t, double, std::string>;

  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // A damaged file is set aside, and the store starts empty.
  explicit StoredSettings(const std::filesystem::path& file);
  ~StoredSettings();

  static StoredSettings& Instance();

  bool HasKey(std::string_view key) const;
  std::optional<Value> Get(std::string_view key) const;
  // A key that is missing, holds another type, or holds more than an int can, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits now, unless held. The engine calls it at the end of every frame.
  void Save();

  // From Hold to the matching Release, nothing is committed; the commit after it takes every write
  // made meanwhile. A store destroyed while held keeps none of them, as if the process had died.
  void Hold();
  void Release();
  bool held() const { return holds_ > 0; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void MarkUnsaved(std::string_view key);

  Values values_;
  Keys unsaved_;
  // A failed commit is tried again with the next change, not in every frame.
  bool changedSinceSave_ = false;
  bool lastSaveFailed_ = false;
  int holds_ = 0;
  std::unique_ptr<SettingsDatabase> database_;
};

}  // namespace plinkora
