#include "game/screens/leaderboard/rank_message.h"

#include <nlohmann/json.hpp>

#include "platform/core/strings.h"

namespace plinkora::game {
namespace {

std::string Lenient(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return value.dump();
  return {};
}

}  // namespace

void ReadJson(const Json& in, RankMessage& row) {
  row = {};
  if (!in.is_object()) return;
  for (const auto& item : in.items()) {
    const auto member = [&, lowered = ToLowerAscii(item.key())](std::string_view wanted,
                                                                std::string& field) {
      if (lowered == ToLowerAscii(wanted)) field = Lenient(item.value());
    };
    RankMessage::MapJson(row, member);
  }
}

}  // namespace plinkora::game
