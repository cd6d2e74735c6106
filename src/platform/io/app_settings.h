#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace plinkora {

// The package's "settings.json" with each --settings file laid over it: every key, id and address.
// Members are named by dotted paths, like "backend.url". A getter throws std::runtime_error,
// naming the member, when it is missing or of another type.
class AppSettings {
 public:
  // An overlay may only change members that the defaults have, and must keep their types.
  AppSettings(const std::filesystem::path& defaults,
              const std::vector<std::filesystem::path>& overlays);
  ~AppSettings();

  static AppSettings& Instance();

  std::string GetString(std::string_view member) const;
  bool GetBool(std::string_view member) const;
  int64_t GetInt(std::string_view member) const;
  const Json& Get(std::string_view member) const;
  // The position of the member's text among `choices`.
  size_t GetChoice(std::string_view member, std::initializer_list<std::string_view> choices) const;

  // Throws an error that names the member and the file that set it.
  [[noreturn]] void Reject(std::string_view member, std::string_view problem) const;

 private:
  void Lay(Json& base, const Json& overlay, const std::string& prefix, const std::string& file);

  std::unique_ptr<Json> root_;
  std::string defaultsFile_;
  std::map<std::string, std::string, std::less<>> fileByMember_;
};

}  // namespace plinkora
