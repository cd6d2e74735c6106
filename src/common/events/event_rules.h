#pragma once

#include <cstdint>
#include <vector>

#include "common/data/text.h"
#include "common/user/user_records.h"

// The rules by which the remote configuration derives events from others.
namespace plinkora::common {

// Each event that `EventNames` names gets a copy, "<event>_<group name>_<group value>".
struct AbGroupEvent : AbGroup {
  static void MapJson(auto& self, auto& member) {
    AbGroup::MapJson(self, member);
    member("eventNames", self.EventNames);
  }

  TextList EventNames;
};

// Each event that `Name` names is counted, and gets a copy, "<event>_<count>", at these counts.
struct EventCounterConfiguration {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("countList", self.CountList);
  }

  OptionalText Name;
  std::vector<int> CountList;
};

// A balance that rises to or past one of the `Values` logs "<event>_<value>".
struct AssetChangedEventConfiguration {
  static void MapJson(auto& self, auto& member) {
    member("assetCode", self.AssetCode);
    member("eventName", self.EventName);
    member("values", self.Values);
  }

  OptionalText AssetCode;
  OptionalText EventName;
  std::optional<std::vector<int64_t>> Values;
};

}  // namespace plinkora::common
