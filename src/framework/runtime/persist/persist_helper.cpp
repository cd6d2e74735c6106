#include "framework/runtime/persist/persist_helper.h"

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/io/stored_settings.h"

namespace plinkora::framework {

void PersistHelper::SaveUDID(std::string_view id) {
  constexpr size_t kLongestRefusedId = 10;
  if (LoadUDID().empty() && CountCharacters(id) > kLongestRefusedId) SetString(kUdid, id);
}

int PersistHelper::GetInt(std::string_view key) { return StoredSettings::Instance().GetInt(key); }

void PersistHelper::SetInt(std::string_view key, int value) {
  StoredSettings::Instance().SetInt(key, value);
}

std::string PersistHelper::GetString(std::string_view key) {
  return StoredSettings::Instance().GetString(key);
}

void PersistHelper::SetString(std::string_view key, std::string_view value) {
  StoredSettings::Instance().SetString(key, value);
}

float PersistHelper::GetFloat(std::string_view key) {
  return ParseNumber<float>(GetString(key)).value_or(0.f);
}

void PersistHelper::SetFloat(std::string_view key, float value) {
  SetString(key, fmt::to_string(value));
}

bool PersistHelper::HasKey(std::string_view key) { return StoredSettings::Instance().HasKey(key); }

void PersistHelper::Delete(std::string_view key) { StoredSettings::Instance().DeleteKey(key); }

}  // namespace plinkora::framework
