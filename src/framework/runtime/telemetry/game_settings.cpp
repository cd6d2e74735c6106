/*
 * Turns the settings JSON into typed entries and answers queries on them. FromJson reads the two
 * top-level members, the JSON library calls the from_json overloads for the nested structs and
 * list elements, and ReadEnum handles the enumerators that are stored as text. A failure at any
 * depth travels up as an exception to FromJson, which wraps it in the framework's own type.
 */
#include "framework/runtime/telemetry/game_settings.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include <nlohmann/json.hpp>

#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/util/enum_util.h"
#include "framework/runtime/util/json_util.h"

namespace plinkora::framework {
namespace {

template <class Enum>
void ReadEnum(const Json& object, std::string_view member, Enum& value) {
  // Starting from the current value's name lets a missing member parse back to the same
  // enumerator: without "group", the text stays "None" and gives None again.
  std::string name(EnumUtil::Name(value));
  ReadMember(object, member, name);
  const auto parsed = EnumUtil::Parse<Enum>(name);
  if (!parsed) throw std::invalid_argument("unknown name " + name);
  value = *parsed;
}

}  // namespace

// The JSON library finds these three by their name and namespace.
static void from_json(const Json& json, GameSettingBaseData& game) {
  ReadMember(json, "gameId", game.gameId);
  ReadMember(json, "version", game.version);
  ReadMember(json, "channelId", game.channelId);
  ReadMember(json, "subChannelId", game.subChannelId);
  ReadMember(json, "downloadUrl", game.downloadUrl);
}

static void from_json(const Json& json, ParamData& param) {
  ReadMember(json, "android", param.android);
  ReadMember(json, "ios", param.ios);
}

static void from_json(const Json& json, GameSettingData& entry) {
  ReadEnum(json, "name", entry.name);
  ReadEnum(json, "group", entry.group);
  ReadMember(json, "param", entry.param);
}

GameSettingsObject GameSettingsObject::FromJson(const Json& json) {
  try {
    GameSettingsObject settings;
    ReadMember(json, "game", settings.game);
    ReadMember(json, "allSetting", settings.allSetting);
    return settings;
  } catch (const std::exception& error) {
    // The original exception goes along as the cause, so its type is not lost.
    throw VeGameException(error.what(), std::current_exception());
  }
}

const GameSettingData* GameSettingsObject::GetSettingData(GameSettingNames name) const {
  const auto found = std::ranges::find(allSetting, name, &GameSettingData::name);
  // The pointer leads into allSetting, so changing that list can leave it dangling.
  return found == allSetting.end() ? nullptr : &*found;
}

const ExList<GameSettingData>& GameSettingsObject::Ad() {
  // The optional tells "not yet collected" from "collected, but empty", so a list without ads is
  // searched only once.
  if (!sAd)
    std::ranges::copy_if(allSetting, std::back_inserter(sAd.emplace()), &GameSettingData::isAd);
  return *sAd;
}

}  // namespace plinkora::framework
