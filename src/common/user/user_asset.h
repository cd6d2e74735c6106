#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/text.h"
#include "common/user/coded_value.h"

namespace plinkora::common {

// A balance.
using Asset = CodedValue;
// Its `Value` is the signed change.
using UserAssetRecord = ChangeRecord;

// The totals of one asset over one statistics period, as they are reported.
struct PeriodicAssetTotals {
  static void MapJson(auto& self, auto& member) {
    member("periodCode", self.PeriodCode);
    member("startTime", self.StartTime);
    member("endTime", self.EndTime);
    member("assetCode", self.AssetCode);
    member("income", self.Income);
    member("consumption", self.Consumption);
    member("assetDeltaValue", self.AssetDeltaValue);
    member("isPeriodEnded", self.IsPeriodEnded);
  }

  OptionalText PeriodCode;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  OptionalText AssetCode;
  int64_t Income = 0;
  int64_t Consumption = 0;
  int64_t AssetDeltaValue = 0;
  bool IsPeriodEnded = false;
};

// The same as they are stored.
struct UserPeriodicAsset : PeriodicAssetTotals {
  static void MapJson(auto& self, auto& member) {
    member("accountId", self.AccountId);
    PeriodicAssetTotals::MapJson(self, member);
  }

  OptionalText AccountId;
};

// A user's balances. Amounts have no limits: a balance may go below 0, and sums wrap.
struct UserAsset {
  static void MapJson(auto& self, auto& member) {
    member("userId", self.UserId);
    member("assets", self.Assets);
    member("periodicAssets", self.PeriodicAssets);
  }

  int64_t GetAsset(const std::string& code) const { return ValueOf(Assets, code); }
  // Both return the balance as it is once the subscribers have run.
  int64_t AddAsset(const std::string& code, int64_t value, const std::string& source = "",
                   const std::string& sourceId = "");
  int64_t SubAsset(const std::string& code, int64_t value, const std::string& source = "",
                   const std::string& sourceId = "");
  void ClearRecords() { Records.clear(); }

  OptionalText UserId;
  std::vector<Asset> Assets;
  std::vector<UserPeriodicAsset> PeriodicAssets;
  // In memory only.
  std::vector<UserAssetRecord> Records;

  // By AddAsset, for an amount above 0.
  ValueChanged AssetIncreased;
  // By SubAsset, for any amount but 0.
  ValueChanged AssetReduced;
};

}  // namespace plinkora::common
