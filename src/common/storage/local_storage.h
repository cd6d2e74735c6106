#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/data/json_mapping.h"
#include "common/data/text.h"
#include "common/services/senbrel_base.h"

namespace plinkora::common {

// Typed values and whole records by key.
class ILocalStorage {
 public:
  virtual ~ILocalStorage() = default;

  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetLong(const std::string& key, int64_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual int64_t GetLong(const std::string& key, int64_t defaultValue) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual OptionalText GetString(const std::string& key, OptionalText defaultValue) = 0;
  int GetInt(const std::string& key) { return GetInt(key, 0); }
  int64_t GetLong(const std::string& key) { return GetLong(key, 0); }
  float GetFloat(const std::string& key) { return GetFloat(key, 0.f); }
  OptionalText GetString(const std::string& key) { return GetString(key, std::nullopt); }

  // A record is one text, its JSON.
  template <class Record>
  void Set(const std::string& key, const Record& value) {
    SetString(key, ToJson(value));
  }
  // Nothing when it is missing or unreadable.
  template <class Record>
  std::optional<Record> Get(const std::string& key) {
    std::optional<Record> record;
    ReadRecord(key, [&record](std::string_view json) { record = FromJson<Record>(json); });
    return record;
  }

  // Writes to the device now.
  virtual void Save() = 0;

 protected:
  using Decoder = std::function<void(std::string_view json)>;

  // Hands the stored text, if any, to `decode` and deals with what that throws.
  virtual void ReadRecord(const std::string& key, const Decoder& decode) = 0;
};

// Keeps its values in the stored settings, whose keys it shares with the game.
class EngineLocalStorage final : public SenbrelBase, public ILocalStorage {
 private:
  void SetInt(const std::string& key, int value) override;
  void SetLong(const std::string& key, int64_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  int GetInt(const std::string& key, int defaultValue) override;
  int64_t GetLong(const std::string& key, int64_t defaultValue) override;
  float GetFloat(const std::string& key, float defaultValue) override;
  OptionalText GetString(const std::string& key, OptionalText defaultValue) override;
  void Save() override;
  void ReadRecord(const std::string& key, const Decoder& decode) override;
};

// Stands in while no storage is registered: it keeps nothing and ignores even the defaults.
class EmptyLocalStorage final : public ILocalStorage {
 public:
  static ILocalStorage& Instance();

 private:
  void SetInt(const std::string&, int) override {}
  void SetLong(const std::string&, int64_t) override {}
  void SetFloat(const std::string&, float) override {}
  void SetString(const std::string&, const std::string&) override {}
  int GetInt(const std::string&, int) override { return 0; }
  int64_t GetLong(const std::string&, int64_t) override { return 0; }
  float GetFloat(const std::string&, float) override { return 0.f; }
  OptionalText GetString(const std::string&, OptionalText) override { return ""; }
  void Save() override {}
  void ReadRecord(const std::string&, const Decoder&) override {}
};

}  // namespace plinkora::common
