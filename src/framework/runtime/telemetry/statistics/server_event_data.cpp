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

void to_json(Json& json, const ExtraParameters& pair) {
  json = Json{{"name", pair.name}, {"value", pair.value}};
}

void from_json(const Json& json, ExtraParameters& pair) {
  json.at("name").get_to(pair.name);
  json.at("value").get_to(pair.value);
}

// The members in the order of the fields, which the server and the stored files rely on.
template <class Record, class Visit>
void EachMember(Record& record, Visit visit) {
  if constexpr (std::is_same_v<std::remove_const_t<Record>, ServerEvent>) {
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

void to_json(Json& json, const ServerEvent& event) {
  json = Json::object();
  EachMember(event, [&json](const char* name, const auto& value) { json[name] = value; });
}

void from_json(const Json& json, ServerEvent& event) {
  EachMember(event, [&json](const char* name, auto& value) { json.at(name).get_to(value); });
}

void to_json(Json& json, const ServerEventData& data) {
  json = Json::object();
  EachMember(data, [&json](const char* name, const auto& value) { json[name] = value; });
}

void from_json(const Json& json, ServerEventData& data) {
  EachMember(data, [&json](const char* name, auto& value) { json.at(name).get_to(value); });
}

ServerEvent ServerEvent::From(const EventerArgs& args) {
  const GameSettingBaseData& game = ModuleHub::Setting().Game();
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
  try {
    return ParseJson(text).get<ServerEventData>();
  } catch (const Json::exception& error) {
    throw std::runtime_error(std::string("the statistics batch is damaged: ") + error.what());
  }
}

void ServerEventData::AddEvent(const EventerArgs& args) {
  appsflyerId = SdkManager::GetAppsflyerId().value_or("");
  natural = VellixApp::Instance().isOrganic;
  events.push_back(ServerEvent::From(args));
}

std::string ServerEventData::GetSendStr() {
  requestId = RandomTool::RandomGUID();
  return ToString();
}

std::string ServerEventData::ToString() const { return DumpJson(Json(*this)); }

}  // namespace plinkora::framework
