#pragma once

#include <cstdint>
#include <vector>

#include "backend/records/tavoro_core_config.h"
#include "common/user/user_asset.h"

// The bodies and answers of the account calls.
namespace plinkora::backend {

// The kind of account that stands for the install itself.
inline constexpr const char* kDeviceAccountType = "Device";

struct ThirdPartyBindRequestInfo {
  static void MapJson(auto& self, auto& member) {
    member("accountId", self.AccountId);
    member("type", self.Type);
    member("appId", self.AppId);
    member("userId", self.UserId);
    member("userId2", self.UserId2);
    member("token", self.Token);
    member("refreshToken", self.RefreshToken);
    member("boundDevice", self.BoundDevice);
    member("deviceId", self.DeviceId);
    member("userName", self.UserName);
    member("userHeader", self.UserHeader);
    member("userEmail", self.UserEmail);
    member("originalMessage", self.OriginalMessage);
  }

  OptionalText AccountId;
  OptionalText Type;
  // The app's and the user's ids at the outside service.
  OptionalText AppId;
  OptionalText UserId;
  OptionalText UserId2;
  OptionalText Token;
  OptionalText RefreshToken;
  // The platform's name.
  OptionalText BoundDevice;
  OptionalText DeviceId;
  OptionalText UserName;
  // The avatar's URL.
  OptionalText UserHeader;
  OptionalText UserEmail;
  // The service's own answer.
  OptionalText OriginalMessage;
};

struct ThirdPartyBindResponseInfo {
  static void MapJson(auto& self, auto& member) { member("accountId", self.AccountId); }

  OptionalText AccountId;
};

struct AppLoginInfoDto {
  static void MapJson(auto& self, auto& member) {
    member("appId", self.AppId);
    member("accountId", self.AccountId);
    member("isOrganic", self.IsOrganic);
    member("mediaSource", self.MediaSource);
    member("appVersion", self.AppVersion);
  }

  OptionalText AppId;
  OptionalText AccountId;
  bool IsOrganic = false;
  OptionalText MediaSource;
  OptionalText AppVersion;
};

using AssetDto = common::CodedValue;
using BehaviourDto = common::CodedValue;
using UserPeriodicAssetDto = common::PeriodicAssetTotals;

// The periodic user report.
struct UserInfoDto : AppLoginInfoDto {
  static void MapJson(auto& self, auto& member) {
    AppLoginInfoDto::MapJson(self, member);
    member("assets", self.Assets);
    member("behaviours", self.Behaviours);
    member("onlineTimeIncreased", self.OnlineTimeIncreased);
    member("abGroups", self.AbGroups);
    member("invitationCode", self.InvitationCode);
    member("level", self.Level);
    member("periodicAssets", self.PeriodicAssets);
  }

  std::vector<AssetDto> Assets;
  std::vector<BehaviourDto> Behaviours;
  // Milliseconds since the last report that succeeded.
  int OnlineTimeIncreased = 0;
  std::vector<AbGroupDto> AbGroups;
  OptionalText InvitationCode;
  int Level = 0;
  std::vector<UserPeriodicAssetDto> PeriodicAssets;
};

// Answers both the login and the user report.
struct UserInfoResponseDto {
  static void MapJson(auto& self, auto& member) {
    member("isNewLogin", self.IsNewLogin);
    member("loginDays", self.LoginDays);
    member("totalOnlineTime", self.TotalOnlineTime);
    member("name", self.Name);
    member("headImage", self.HeadImage);
  }

  bool IsNewLogin = false;
  int LoginDays = 0;
  int64_t TotalOnlineTime = 0;
  OptionalText Name;
  OptionalText HeadImage;
};

struct IsBoundDto {
  static void MapJson(auto& self, auto& member) {
    member("isBound", self.IsBound);
    member("name", self.Name);
    member("headImageUrl", self.HeadImageUrl);
  }

  bool IsBound = false;
  OptionalText Name;
  OptionalText HeadImageUrl;
};

}  // namespace plinkora::backend
