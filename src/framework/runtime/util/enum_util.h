#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/runtime/core/ve_game_action.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

// Walks and names the members of an enumeration that has an EnumNames function beside it.
class EnumUtil {
 public:
  // In ascending order of the values, taken as unsigned numbers.
  template <class Enum>
  static void ForEach(const VeGameAction<Enum>& each) {
    for (const auto& member : Sorted<Enum>()) each(member.value);
  }
  template <class Enum>
  static void ForEachBack(const VeGameAction<Enum>& each) {
    const auto members = Sorted<Enum>();
    for (const auto& member : std::views::reverse(members)) each(member.value);
  }
  template <class Enum>
  static void ForEachKey(const VeGameAction<const std::string&>& each) {
    for (const auto& member : Sorted<Enum>()) each(std::string(member.name));
  }

  // Empty for a value that is no member.
  template <class Enum>
  static constexpr std::string_view Name(Enum value) {
    for (const auto& member : EnumNames(value)) {
      if (member.value == value) return member.name;
    }
    return {};
  }
  template <class Enum>
  static constexpr std::optional<Enum> Parse(std::string_view name) {
    for (const auto& member : EnumNames(Enum{})) {
      if (member.name == name) return member.value;
    }
    return std::nullopt;
  }

 private:
  template <class Enum>
  static constexpr auto Sorted() {
    auto members = EnumNames(Enum{});
    std::ranges::sort(members, {}, [](const auto& member) {
      return static_cast<std::make_unsigned_t<Enum>>(member.value);
    });
    return members;
  }
};

}  // namespace plinkora::framework
