#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/telemetry/statistics/eventer_args.h"
#include "platform/core/json.h"

namespace plinkora::framework {

// One event as the statistics server takes it.
struct ServerEvent {
  static ServerEvent From(const EventerArgs& args);

  std::string eventName;
  int64_t timeStamp = 0;
  std::string trigger;
  std::string subGameId;
  std::string subGameVersion;
  std::string originalResult;
  std::vector<ExtraParameters> extraParameters;
  // "dollar" and then "coin".
  std::vector<ExtraParameters> assets;
};

// The batch of events that waits to be sent, with the facts of the device. Its JSON is both the
// stored file and the text sent, member for member in this order.
struct ServerEventData {
  // With the device's facts of now.
  static ServerEventData Current();
  // A member that the text lacks is that of Current(). Throws std::runtime_error for a text that
  // is not such a batch.
  static ServerEventData Parse(const std::string& text);

  // Also brings the attribution id and the organic flag up to date.
  void AddEvent(const EventerArgs& args);
  // Under a new request id.
  std::string GetSendStr();
  std::string ToString() const;

  std::string appId;
  std::string appsflyerId;
  std::string adId;
  std::string userId;
  std::vector<ExtraParameters> abGroup;
  std::string deviceModel;
  std::string requestId;
  std::string os = "android";
  std::string osVersion;
  std::string deviceTimezone;
  std::string deviceLanguage;
  std::string clientVersion;
  std::string network;
  bool natural = false;
  std::vector<ExtraParameters> extraParameters;
  std::vector<ServerEvent> events;
};

}  // namespace plinkora::framework
