/*
 * Turns events into the server's batch, and the batch into JSON and back. EachMember pairs every
 * JSON name with its field in one place, and both WriteMembers and ReadMembers walk that list, so
 * the names written and read cannot drift apart. The to_json and from_json functions connect this
 * to the JSON library, which also uses them for the records nested in lists. AddEvent fills the
 * batch, GetSendStr stamps and writes it, and Parse restores it.
 */
#include "framework/runtime/telemetry/statistics/server_event_data.h"

#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/runtime/collections/random_tool.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/telemetry/plugin_manager.h"
#include "framework/runtime/telemetry/sdk_manager.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "framework/runtime/util/game_util.h"
#include "framework/runtime/util/time_util.h"

namespace plinkora::framework {

// The members in the order of the fields, which the server and the stored files rely on.
template <class Record, class Visit>
void EachMember(Record& record, Visit visit) {
  // The record is const when writing and mutable when reading, hence the remove_const. A new field
  // must be listed here, or it is neither stored nor sent; a new record type needs a branch of its
  // own, as the last one takes everything else for a ServerEventData.
  if constexpr (std::is_same_v<std::remove_const_t<Record>, ExtraParameters>) {
    visit("name", record.name);
    visit("value", record.value);
  } else if constexpr (std::is_same_v<std::remove_const_t<Record>, ServerEvent>) {
    visit("eventName", record.eventName);
    visit("timeStamp", record.timeStamp);
    visit("trigger", record.trigger);
    visit("subGameId", record.subGameId);
    visit("subGameVersion", record.subGameVersion);
    visit("originalResult", record.originalResult);
    visit("extraParameters", record.extraParameters);
    visit("assets", record.assets);
  } else {
    visit("appId", record.appId);
    visit("appsflyerId", record.appsflyerId);
    visit("adId", record.adId);
    visit("userId", record.userId);
    visit("abGroup", record.abGroup);
    visit("deviceModel", record.deviceModel);
    visit("requestId", record.requestId);
    visit("os", record.os);
    visit("osVersion", record.osVersion);
    visit("deviceTimezone", record.deviceTimezone);
    visit("deviceLanguage", record.deviceLanguage);
    visit("clientVersion", record.clientVersion);
    visit("network", record.network);
    visit("natural", record.natural);
    visit("extraParameters", record.extraParameters);
    visit("events", record.events);
  }
}

template <class Record>
void WriteMembers(Json& json, const Record& record) {
  // Starts from an empty object, so nothing that json held before remains. A list member becomes
  // an array, and an empty list is written as [].
  json = Json::object();
  EachMember(record, [&json](const char* name, const auto& value) { json[name] = value; });
}

// A member that the file lacks keeps the value that the record starts with, since a batch stored
// by another version must not lose its events for it. A value of the wrong kind, or a record that
// is no object (which at() refuses), is damage.
template <class Record>
void ReadMembers(const Json& json, Record& record) {
  EachMember(record, [&json](const char* name, auto& value) {
    // A batch without "network" keeps the value it began with, while "network": 5 makes get_to
    // throw a type error. Events inside the list begin as default records, so one without
    // "timeStamp" reads as 0.
    if (!json.is_object() || json.contains(name)) json.at(name).get_to(value);
  });
}

// The JSON library finds these six functions by argument-dependent lookup, so they must stay in
// the namespace of the records.
void to_json(Json& json, const ExtraParameters& pair) { WriteMembers(json, pair); }
void from_json(const Json& json, ExtraParameters& pair) { ReadMembers(json, pair); }
void to_json(Json& json, const ServerEvent& event) { WriteMembers(json, event); }
void from_json(const Json& json, ServerEvent& event) { ReadMembers(json, event); }
void to_json(Json& json, const ServerEventData& data) { WriteMembers(json, data); }
void from_json(const Json& json, ServerEventData& data) { ReadMembers(json, data); }

ServerEvent ServerEvent::From(const EventerArgs& args) {
  const GameSettingBaseData& game = ModuleHub::Setting().Game();
  // Absent extras become an empty list. Both assets are present even when their amounts are empty
  // text.
  return {.eventName = args.eventName,
          .timeStamp = TimeUtil::GetUTCTimeMills(),
          .trigger = args.trigger,
          .subGameId = std::to_string(game.GetGameId()),
          .subGameVersion = std::to_string(game.GetVersion()),
          .originalResult = args.originalResult,
          .extraParameters = args.extras.value_or(std::vector<ExtraParameters>()),
          .assets = {{"dollar", args.coins}, {"coin", args.tokens}}};
}

ServerEventData ServerEventData::Current() {
  PluginManager& native = ModuleHub::Plugin();
  // The request id, organic flag and events are left at their defaults here; GetSendStr sets the
  // first and AddEvent the other two.
  return {.appId = std::to_string(ModuleHub::Setting().Game().GetGameId()),
          .appsflyerId = SdkManager::GetAppsflyerId().value_or(""),
          .adId = native.GetIdfa(),
          .userId = native.GetUDID(),
          .deviceModel = DeviceInfo::model(),
          .osVersion = DeviceInfo::sysVersion(),
          .deviceTimezone = native.GetTimeZone(),
          .deviceLanguage = native.GetLanguage(),
          .clientVersion = native.GetVersionName(),
          .network = DeviceInfo::netType()};
}

ServerEventData ServerEventData::Parse(const std::string& text) {
  // Members found in the text overwrite these, so a batch stored under an earlier clientVersion
  // keeps that version.
  ServerEventData batch = Current();
  try {
    ParseJson(text).get_to(batch);
  } catch (const Json::exception& error) {
    // Syntax errors and wrong types both arrive here and leave as one standard exception, so
    // callers need not know the JSON library. The half-read batch is a local and is discarded.
    throw std::runtime_error(std::string("the statistics batch is damaged: ") + error.what());
  }
  return batch;
}

void ServerEventData::AddEvent(const EventerArgs& args) {
  // The id and the flag belong to the batch, not to the event, so the latest values apply to all
  // events in it, including those added before the id was known.
  appsflyerId = SdkManager::GetAppsflyerId().value_or("");
  natural = VellixApp::Instance().isOrganic;
  events.push_back(ServerEvent::From(args));
}

std::string ServerEventData::GetSendStr() {
  // Every call replaces the id, so two calls give two different texts. A caller that both stores
  // and sends the batch must use one returned string for both.
  requestId = RandomTool::RandomGUID();
  return ToString();
}

std::string ServerEventData::ToString() const { return DumpJson(Json(*this)); }

}  // namespace plinkora::framework
