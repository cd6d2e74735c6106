#include "platform/core/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/json_limits.h"

namespace plinkora {
namespace {

// The library's message starts with its own error code, and ends by quoting the text, which may be
// huge or private.
std::string Reword(std::string message) {
  message = message.substr(0, message.find("; last read"));
  return message.substr(message.find("] ") + 2, 200);
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckJsonLimits(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw std::runtime_error(Reword(error.what()));
  }
}

std::optional<Json> TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

std::string DumpJson(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace plinkora
