#pragma once

#include <string>

#include "platform/core/json.h"

namespace plinkora::game {

// One row of the ranking, as the backend sends it. Every row comes from another player, so a
// member of the wrong shape reads as empty rather than costing the whole answer.
struct RankMessage {
  static void MapJson(auto& self, auto& member) {
    member("accountId", self.AccountId);
    member("userName", self.UserName);
    member("headImageUrl", self.HeadImageUrl);
    member("code", self.Code);
    member("value", self.Value);
  }

  std::string AccountId;
  std::string UserName;
  // Empty when the player has no picture.
  std::string HeadImageUrl;
  std::string Code;
  // The score in decimal, as the backend wrote it; it may be no number at all.
  std::string Value;
};

// Found by the JSON mapping in place of its strict reading of records. Names match in any case, a
// whole number reads as its digits, and anything else that is not a text reads as "".
void ReadJson(const Json& in, RankMessage& row);

}  // namespace plinkora::game
