#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace plinkora::framework {

// For source files: this header brings in the whole JSON library.

// Leaves `field` alone when the member is missing or null, and throws when it has another type.
template <class T>
void ReadMember(const Json& object, std::string_view name, T& field) {
  if (!object.is_object()) throw std::invalid_argument("expected a JSON object");
  const auto member = object.find(std::string(name));
  if (member != object.end() && !member->is_null()) member->get_to(field);
}

// A member as text, whether it was written as one or not; nothing when it is missing or null.
inline std::optional<std::string> MemberText(const Json& object, std::string_view name) {
  const auto member = object.find(std::string(name));
  if (member == object.end() || member->is_null()) return std::nullopt;
  return member->is_string() ? member->get<std::string>() : DumpJson(*member);
}

}  // namespace plinkora::framework
