#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace plinkora {

// Keeps members in the order they were written, which stored records and peers rely on. Only
// source files include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

// Parses text from outside. Throws std::runtime_error saying where it is malformed, or that it is
// nested too deeply to be handled safely.
Json ParseJson(std::string_view text);
// The same, but malformed text gives nothing.
std::optional<Json> TryParseJson(std::string_view text);
// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string DumpJson(const Json& value);

}  // namespace plinkora
