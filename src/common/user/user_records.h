#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/text.h"
#include "common/user/coded_value.h"

namespace plinkora::common {

using UserBehaviourChangedHandler = ValueChanged::Callback;

// A user's counters.
struct UserBehaviour {
  using Behaviour = CodedValue;

  static void MapJson(auto& self, auto& member) {
    member("userId", self.UserId);
    member("behaviours", self.Behaviours);
  }

  int64_t GetBehaviour(const std::string& code) const { return ValueOf(Behaviours, code); }
  // Returns the counter as it is once the subscribers have run.
  int64_t Add(const std::string& code, int64_t value);

  OptionalText UserId;
  std::vector<Behaviour> Behaviours;

  // For an amount above 0.
  ValueChanged BehaviourChanged;
};

using AppData = CodedValue;
// Its `Value` is the value that was set.
using UserAppDataRecord = ChangeRecord;
using AppDataChangedHandler = ValueChanged::Callback;

// Values that an app sets for a user, with their history.
struct UserAppData {
  static void MapJson(auto& self, auto& member) {
    member("userId", self.UserId);
    member("appDatas", self.AppDatas);
    member("records", self.Records);
  }

  int64_t GetAppData(const std::string& code) const { return ValueOf(AppDatas, code); }
  void Set(const std::string& code, int64_t value, const std::string& source,
           const std::string& sourceId);

  OptionalText UserId;
  std::vector<AppData> AppDatas;
  std::vector<UserAppDataRecord> Records;

  // At every Set, whether or not the value differs.
  ValueChanged AppDataChanged;
};

// The value that a user has in one A/B test.
struct AbGroup {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("value", self.Value);
  }

  OptionalText Name;
  OptionalText Value;
};

// Where the install came from.
struct AttributionData {
  static void MapJson(auto& self, auto& member) {
    member("isOrganic", self.IsOrganic);
    member("lastModifiedTime", self.LastModifiedTime);
    member("mediaSource", self.MediaSource);
    member("invitationCode", self.InvitationCode);
    member("upperInvitationCode", self.UpperInvitationCode);
  }

  bool IsOrganic = true;
  // 0 until an attribution has been recorded.
  int64_t LastModifiedTime = 0;
  OptionalText MediaSource = "";
  OptionalText InvitationCode = "";
  OptionalText UpperInvitationCode = "";
};

// An account at an outside service that is bound to the user.
struct ThirdPartyUser {
  static void MapJson(auto& self, auto& member) {
    member("type", self.Type);
    member("appId", self.AppId);
    member("userId", self.UserId);
    member("userId2", self.UserId2);
  }

  OptionalText Type;
  OptionalText AppId;
  OptionalText UserId;
  OptionalText UserId2;
};

struct UserTag {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("value", self.Value);
    member("lastModifiedTime", self.LastModifiedTime);
  }

  OptionalText Name;
  OptionalText Value;
  // Milliseconds since 1970.
  int64_t LastModifiedTime = 0;
};

}  // namespace plinkora::common
