#pragma once

#include <cstdint>

#include "common/data/text.h"

namespace plinkora::backend {

// One analytics event, as it waits and as it is uploaded.
struct LogEventDto {
  static void MapJson(auto& self, auto& member) {
    member("appId", self.AppId);
    member("accountId", self.AccountId);
    member("eventName", self.EventName);
    member("parametersJson", self.ParametersJson);
    member("eventTime", self.EventTime);
    member("localTime", self.LocalTime);
    member("id", self.Id);
  }

  common::OptionalText AppId;
  // Filled in later for an event from before the first bind.
  common::OptionalText AccountId;
  common::OptionalText EventName;
  common::OptionalText ParametersJson;
  // Milliseconds since 1970 by the server's clock, and by the device's local one.
  int64_t EventTime = 0;
  int64_t LocalTime = 0;
  common::OptionalText Id;
};

}  // namespace plinkora::backend
