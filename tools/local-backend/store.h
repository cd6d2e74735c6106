#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/records/account_records.h"
#include "backend/records/log_event_dto.h"
#include "local-backend/database.h"

namespace plinkora::local_backend {

using common::OptionalText;

// A row of the leaderboard.
struct Ranked {
  static void MapJson(auto& self, auto& member) {
    member("accountId", self.AccountId);
    member("userName", self.UserName);
    member("headImageUrl", self.HeadImageUrl);
    member("code", self.Code);
    member("value", self.Value);
  }

  std::string AccountId;
  std::string UserName;
  std::string HeadImageUrl;
  std::string Code;
  // In decimal.
  std::string Value;
};

// The accounts, their balances and their events, in "backend.db". Not safe on several threads.
//
// A client never gives up an account id. So that it still works after this folder has been lost,
// writing to an account that is not known makes it.
class Store {
 public:
  explicit Store(const std::filesystem::path& dataDir);

  void Transact(const std::function<void()>& work) { database_.Transact(work); }

  // The same id for the same device, ever after.
  std::string AccountOfDevice(const std::string& deviceId);
  // The outside account's name and avatar fill in those that the account lacks. Its tokens and
  // e-mail address are not kept.
  void Bind(const backend::ThirdPartyBindRequestInfo& request);
  backend::IsBoundDto FindBinding(const std::string& accountId, const std::string& type);
  void Rename(const std::string& accountId, const std::string& name);

  // A login is new when it is the account's first visit of that day.
  backend::UserInfoResponseDto Visit(const std::string& accountId, int64_t day, int onlineMillis);
  void SetAsset(const std::string& accountId, const backend::AssetDto& asset, int64_t nowMillis);
  // Of equal balances, the one reached first ranks higher.
  std::vector<Ranked> Rank(const std::string& code, bool descending, int limit);

  // An event that is sent again is kept once, and only the latest events are kept at all.
  void AddEvents(const std::vector<backend::LogEventDto>& events);
  // Oldest first.
  common::TextList EventNames(const std::string& accountId);

 private:
  void Adopt(const std::string& accountId);

  Database database_;
};

}  // namespace plinkora::local_backend
