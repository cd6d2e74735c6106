#include "platform/core/json.h"

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace plinkora {
namespace {

// Copying and printing recurse, so deep nesting would overflow the stack; and an object that keeps
// its order finds members by search, so a huge one would stall the frame.
constexpr size_t kMaxDepth = 100;
constexpr int kMaxMembers = 10'000;

void CheckShape(std::string_view text) {
  std::vector<int> memberCounts;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      inString = c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      memberCounts.push_back(0);
      if (memberCounts.size() > kMaxDepth) throw std::runtime_error("JSON is nested too deeply");
    } else if (memberCounts.empty()) {
      continue;
    } else if (c == ']' || c == '}') {
      memberCounts.pop_back();
    } else if (c == ':' && ++memberCounts.back() > kMaxMembers) {
      throw std::runtime_error("a JSON object has too many members");
    }
  }
}

// The library's message starts with its own error code, and ends by quoting the text, which may be
// huge or private.
std::string Reword(std::string message) {
  message = message.substr(0, message.find("; last read"));
  return message.substr(message.find("] ") + 2, 200);
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckShape(text);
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
