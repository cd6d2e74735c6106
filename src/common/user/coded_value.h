#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/text.h"
#include "platform/core/event.h"
#include "platform/core/random.h"

namespace plinkora::common {

// A number that a user has under a code: a balance, a counter or a set value.
struct CodedValue {
  static void MapJson(auto& self, auto& member) {
    member("code", self.Code);
    member("value", self.Value);
  }

  OptionalText Code;
  int64_t Value = 0;
};

// One change of such a number.
struct ChangeRecord {
  static void MapJson(auto& self, auto& member) {
    member("flowId", self.FlowId);
    member("userId", self.UserId);
    member("code", self.Code);
    member("valueOfBefore", self.ValueOfBefore);
    member("value", self.Value);
    member("source", self.Source);
    member("sourceId", self.SourceId);
    member("time", self.Time);
  }

  OptionalText FlowId = NewGuid();
  OptionalText UserId;
  OptionalText Code;
  int64_t ValueOfBefore = 0;
  int64_t Value = 0;
  // What caused it, as the caller names it.
  OptionalText Source;
  OptionalText SourceId;
  // Milliseconds since 1970 by the device's clock.
  int64_t Time = 0;
};

// With the code, the new value and the old one.
using ValueChanged = Event<const std::string&, int64_t, int64_t>;

// 0 when the code is not in the list.
int64_t ValueOf(const std::vector<CodedValue>& values, const std::string& code);

}  // namespace plinkora::common
