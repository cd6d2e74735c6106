#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace plinkora {

// The package's "settings.json" with each --settings file laid over it: every key, id and address.
// Members are named by dotted paths, like "backend.url". A getter throws std::runtime_error,
// naming the member, when it is missing or of another type.
class AppSettings {
 public:
  static AppSettings& Instance();

  std::string GetString(std::string_view member) const;
  bool GetBool(std::string_view member) const;
  int64_t GetInt(std::string_view member) const;
  const Json& Get(std::string_view member) const;
};

}  // namespace plinkora
