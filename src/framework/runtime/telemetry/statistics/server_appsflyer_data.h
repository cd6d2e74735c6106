#pragma once

#include "framework/runtime/telemetry/statistics/eventer_args.h"

namespace plinkora::framework {

// The flat values that go with an event to the attribution service.
class ServerAppsflyerData {
 public:
  // A map of its own for each event, so that one event's values never change another's.
  static EventValues Refresh(const EventerArgs& args);
};

}  // namespace plinkora::framework
