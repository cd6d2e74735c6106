#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/data/json_mapping.h"
#include "common/data/text.h"
#include "common/events/event_rules.h"
#include "common/user/user_records.h"

namespace plinkora::backend {

using common::OptionalText;

// The events that one reporter takes.
struct EnabledEvent {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("events", self.Events);
  }

  OptionalText Name;
  std::optional<common::TextList> Events;
};

struct AbGroupValueConfigurationDto {
  static void MapJson(auto& self, auto& member) {
    member("value", self.Value);
    member("strategyValue", self.StrategyValue);
  }

  OptionalText Value;
  // The value's weight, in decimal.
  OptionalText StrategyValue;
};

// The definition of an A/B test.
struct AbGroupConfigurationDto {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("values", self.Values);
    member("defaultValue", self.DefaultValue);
    member("strategyName", self.StrategyName);
    member("lastModifyTime", self.LastModifyTime);
  }

  OptionalText Name;
  std::vector<AbGroupValueConfigurationDto> Values;
  OptionalText DefaultValue;
  OptionalText StrategyName;
  int64_t LastModifyTime = 0;
};

// The control data for the users who have one value in one test.
struct AbGroupControlDataDto {
  static void MapJson(auto& self, auto& member) {
    member("abGroupName", self.AbGroupName);
    member("abGroupValue", self.AbGroupValue);
    member("controlData", common::TextOnly{self.ControlData});
  }

  OptionalText AbGroupName;
  OptionalText AbGroupValue;
  OptionalText ControlData;
};

// The value that the user was given in one test.
struct AbGroupDto : common::AbGroup {
  static void MapJson(auto& self, auto& member) {
    AbGroup::MapJson(self, member);
    member("abGroupConfigTime", self.AbGroupConfigTime);
    member("time", self.Time);
  }

  // When the definition was last changed, and when the value was given.
  int64_t AbGroupConfigTime = 0;
  int64_t Time = 0;
};

struct AssetStatisticalPeriodConfigurationDto {
  static void MapJson(auto& self, auto& member) {
    member("code", self.Code);
    member("description", self.Description);
    member("periodDuration", self.PeriodDuration);
    member("periodStartExpression", self.PeriodStartExpression);
  }

  OptionalText Code;
  OptionalText Description;
  int64_t PeriodDuration = 0;
  OptionalText PeriodStartExpression;
};

// What the backend tells an app: the analytics rules, the A/B tests, a few facts about the user,
// and the control data, an opaque text that carries the game's tables.
struct TavoroCoreConfig {
  static void MapJson(auto& self, auto& member) {
    member("id", self.Id);
    member("appId", self.AppId);
    member("eventCounters", self.EventCounters);
    member("abGroupEvents", self.AbGroupEvents);
    member("assetChangedEvents", self.AssetChangedEvents);
    member("tavoroEvents", self.TavoroEvents);
    member("enabledEvents", self.EnabledEvents);
    member("controlData", common::TextOnly{self.ControlData});
    member("controlDataVersion", self.ControlDataVersion);
    member("assetEventParameterName", self.AssetEventParameterName);
    member("userAbGroups", self.AbGroups);
    member("abGroups", self.AbGroupConfigurations);
    member("abGroupControlDatas", self.AbGroupControlDatas);
    member("invitationCode", self.InvitationCode);
    member("assetStatisticalPeriods", self.AssetStatisticalPeriods);
    member("countryCode", self.CountryCode);
    member("isBanned", self.IsBanned);
  }

  // Empty when the configuration names none for that reporter.
  common::TextList GetEnabledEvents(const std::string& logEventReporterProvider) const;

  int64_t Id = 0;
  int64_t AppId = 0;
  std::vector<common::EventCounterConfiguration> EventCounters;
  std::vector<common::AbGroupEvent> AbGroupEvents;
  std::vector<common::AssetChangedEventConfiguration> AssetChangedEvents;
  common::TextList TavoroEvents;
  std::optional<std::vector<EnabledEvent>> EnabledEvents;
  // For users whom no A/B test gives any other.
  OptionalText ControlData;
  // At start-up the higher one wins, the cache's or the built-in default's.
  int ControlDataVersion = 0;
  OptionalText AssetEventParameterName;
  // The user's groups as the server assigned them.
  std::vector<AbGroupDto> AbGroups;
  std::vector<AbGroupConfigurationDto> AbGroupConfigurations;
  std::vector<AbGroupControlDataDto> AbGroupControlDatas;
  OptionalText InvitationCode;
  std::vector<AssetStatisticalPeriodConfigurationDto> AssetStatisticalPeriods;
  OptionalText CountryCode;
  bool IsBanned = false;
};

}  // namespace plinkora::backend
