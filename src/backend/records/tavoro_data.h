#pragma once

#include <cstdint>
#include <vector>

#include "backend/records/tavoro_core_config.h"
#include "common/user/user_records.h"

namespace plinkora::backend {

// The backend's user of this install.
struct UserInfo {
  static void MapJson(auto& self, auto& member) {
    member("Level", self.Level);
    member("TavoroId", self.TavoroId);
    member("UserName", self.UserName);
    member("HeadImageUrl", self.HeadImageUrl);
  }

  int Level = 1;
  // The account id; absent until the device has been bound.
  OptionalText TavoroId;
  OptionalText UserName;
  OptionalText HeadImageUrl;

  // From the answer to the last user report; never stored.
  bool IsNewLogin = true;
  int LoginDays = 0;
  int64_t TotalOnlineTime = 0;
};

// What the client keeps from one run to the next.
struct TavoroData {
  static void MapJson(auto& self, auto& member) {
    member("IsFirstOpen", self.IsFirstOpen);
    member("FirstLoginSuccessed", self.FirstLoginSuccessed);
    member("DeviceId", self.DeviceId);
    member("AbGroups", self.AbGroups);
    member("User", self.User);
    member("ControlData", self.ControlData);
    member("Attribution", self.Attribution);
    member("ThirdPartyUsers", self.ThirdPartyUsers);
  }

  bool IsFirstOpen = true;
  bool FirstLoginSuccessed = false;
  OptionalText DeviceId;
  std::vector<AbGroupDto> AbGroups;
  UserInfo User;
  OptionalText ControlData;
  common::AttributionData Attribution;
  std::vector<common::ThirdPartyUser> ThirdPartyUsers;
};

}  // namespace plinkora::backend
