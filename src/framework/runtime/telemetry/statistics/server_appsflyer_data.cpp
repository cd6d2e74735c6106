/*
 * Builds the flat map of strings that accompanies an event. FixedValues gathers what does not
 * change from the settings and plugin modules, and Refresh copies that map and overwrites the
 * entries that depend on the event or the moment. The settings must be loaded before the first
 * Refresh, because the game id and version read then stay in use.
 */
#include "framework/runtime/telemetry/statistics/server_appsflyer_data.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/telemetry/plugin_manager.h"
#include "framework/runtime/telemetry/sdk_manager.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "framework/runtime/util/time_util.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

// The values that stay the same for the life of the app, in the order the service expects.
struct FixedValues {
  FixedValues() {
    const GameSettingBaseData& game = ModuleHub::Setting().Game();
    PluginManager& native = ModuleHub::Plugin();
    const std::string gameId = std::to_string(game.GetGameId());
    // The empty entries hold places that Refresh fills. Every value is a string, so lists are
    // written as JSON text, with "[]" for an empty one.
    map = {{"eventName", ""},
           {"trigger", ""},
           {"originalResult", ""},
           {"appId", gameId},
           {"appsflyerId", ""},
           {"userId", native.GetUDID()},
           {"timestamp", ""},
           {"subGameId", gameId},
           {"subGameVersion", std::to_string(game.GetVersion())},
           {"extraParameters", "[]"},
           {"statistics", "[]"},
           {"assets", ""},
           {"abGroup", "[]"},
           {"specificationVersion", "1.0.0"},
           {"deviceTimeZone", native.GetTimeZone()}};
  }

  EventValues map;
};

// One asset as JSON text. The value stays a string, and the JSON writer escapes any quotes in it.
std::string AssetPair(const char* name, const std::string& value) {
  return DumpJson(Json{{"name", name}, {"value", value}});
}

}  // namespace

EventValues ServerAppsflyerData::Refresh(const EventerArgs& args) {
  EventValues values = EngineOwned<FixedValues>().map;
  std::string result = args.originalResult;
  // Backslashes and double quotes are stripped, so {"a":1} becomes {a:1}. This touches a local
  // copy; the event's own text stays as it was.
  std::erase_if(result, [](char each) { return each == '\\' || each == '"'; });
  values.Set("eventName", args.eventName);
  values.Set("trigger", args.trigger);
  values.Set("originalResult", result);
  // Asked again for each event, since the id can be absent at first; until there is one the entry
  // is empty.
  values.Set("appsflyerId", SdkManager::GetAppsflyerId().value_or(""));
  values.Set("timestamp", std::to_string(TimeUtil::GetUTCTimeMills()));
  // The coins field goes out as "dollar" and the tokens field as "coin", the same pairing as in
  // ServerEvent::From. Coins "3" and tokens "7" give an array of two objects, dollar 3 and then
  // coin 7.
  values.Set("assets", fmt::format("[{},{}]", AssetPair("dollar", args.coins),
                                   AssetPair("coin", args.tokens)));
  return values;
}

}  // namespace plinkora::framework
