#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/runtime/telemetry/adapter_hub.h"

namespace plinkora::framework {

// Where a statistics event goes. The bits are what callers pass around; `None` is the bit 1, so an
// event of that channel alone reaches nobody.
enum class EventSendChannel : int32_t { None = 1, Appsflyer = 2, Firebase = 4, Server = 8 };

constexpr EventSendChannel operator|(EventSendChannel left, EventSendChannel right) {
  return static_cast<EventSendChannel>(static_cast<int32_t>(left) | static_cast<int32_t>(right));
}
// Whether `set` holds every bit of `channel`.
constexpr bool HasChannel(EventSendChannel set, EventSendChannel channel) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(channel)) ==
         static_cast<int32_t>(channel);
}

struct ExtraParameters {
  std::string name;
  std::string value;
};

// One statistics event. The setters return a changed copy, so a caller can start from shared
// default arguments without touching them.
struct EventerArgs {
  static constexpr EventSendChannel kAllChannels =
      EventSendChannel::Appsflyer | EventSendChannel::Firebase | EventSendChannel::Server;

  EventerArgs SetCoin(std::string value) const;
  EventerArgs SetToken(std::string value) const;
  EventerArgs SetTrigger(std::string value) const;
  // Despite its name it sets the channel, as callers have always used it.
  EventerArgs SetResult(EventSendChannel value) const;
  // Despite its name it sets the result text.
  EventerArgs SetChannel(std::string value) const;
  EventerArgs SetExtra(std::span<const ExtraParameters> added) const;

  std::string eventName;
  std::string coins;
  std::string tokens;
  std::string trigger;
  std::string originalResult;
  EventSendChannel channel = kAllChannels;
  std::optional<std::vector<ExtraParameters>> extras;
  std::optional<EventValues> eventValues;
};

}  // namespace plinkora::framework
