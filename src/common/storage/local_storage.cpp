/*
 * Passes typed values on to the stored settings, adding what those lack: 64-bit integers, a
 * default for missing texts, and logging for records that fail to decode. Setters leave the device
 * write to Save.
 */
#include "common/storage/local_storage.h"

#include <exception>

#include "platform/core/engine_owned.h"
#include "platform/io/stored_settings.h"

namespace plinkora::common {
namespace {

// The stored settings hold 32-bit integers, so a 64-bit value takes two keys.
constexpr int kHalfBits = 32;
std::string UpperHalfKey(const std::string& key) { return "HHHHH" + key; }
std::string LowerHalfKey(const std::string& key) { return "LLLLL" + key; }

StoredSettings& Settings() { return StoredSettings::Instance(); }

}  // namespace

void EngineLocalStorage::SetInt(const std::string& key, int value) {
  Settings().SetInt(key, value);
}

void EngineLocalStorage::SetLong(const std::string& key, int64_t value) {
  // The shift keeps the sign in the upper half. 4294967301, which is 2^32 + 5, is stored as 1 and
  // 5, and -1 as -1 and -1.
  SetInt(UpperHalfKey(key), static_cast<int>(value >> kHalfBits));
  SetInt(LowerHalfKey(key), static_cast<int>(value));
}

void EngineLocalStorage::SetFloat(const std::string& key, float value) {
  Settings().SetFloat(key, value);
}

void EngineLocalStorage::SetString(const std::string& key, const std::string& value) {
  Settings().SetString(key, value);
}

int EngineLocalStorage::GetInt(const std::string& key, int defaultValue) {
  return Settings().GetInt(key, defaultValue);
}

int64_t EngineLocalStorage::GetLong(const std::string& key, int64_t defaultValue) {
  const std::string upper = UpperHalfKey(key);
  const std::string lower = LowerHalfKey(key);
  // Both halves must be there, since one alone cannot give the number back.
  if (!Settings().HasKey(upper) || !Settings().HasKey(lower)) return defaultValue;
  // The unsigned cast stops a negative lower half from spreading its sign over the upper one.
  // 4294967295 is stored as 0 and -1; without the cast it would read back as -1.
  return int64_t{GetInt(upper, 0)} << kHalfBits | static_cast<uint32_t>(GetInt(lower, 0));
}

float EngineLocalStorage::GetFloat(const std::string& key, float defaultValue) {
  return Settings().GetFloat(key, defaultValue);
}

OptionalText EngineLocalStorage::GetString(const std::string& key, OptionalText defaultValue) {
  // The key is tested, not the text, so a stored empty text is returned as it is.
  return Settings().HasKey(key) ? Settings().GetString(key) : defaultValue;
}

void EngineLocalStorage::Save() { Settings().Save(); }

void EngineLocalStorage::ReadRecord(const std::string& key, const Decoder& decode) {
  const std::string json = Settings().GetString(key);
  try {
    decode(json);
  } catch (const std::exception& error) {
    Logger().LogError("Local storage error, key:{0}, json:{1}\n error message:{2}", key, json,
                      error.what());
  }
}

ILocalStorage& EmptyLocalStorage::Instance() { return EngineOwned<EmptyLocalStorage>(); }

}  // namespace plinkora::common
