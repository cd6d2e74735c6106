#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/collections/ex_list.h"
#include "platform/core/json.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

enum class GameSettingGroup { None, Native, AddOn, SDK, Ad, Kit };

constexpr auto EnumNames(GameSettingGroup) {
  using enum GameSettingGroup;
  return std::to_array<EnumName<GameSettingGroup>>({{"None", None},
                                                    {"Native", Native},
                                                    {"AddOn", AddOn},
                                                    {"SDK", SDK},
                                                    {"Ad", Ad},
                                                    {"Kit", Kit}});
}

enum class GameSettingNames {
  Core = 0,
  CoreKit = 1,
  Bugly = 10,
  Appsflyer = 11,
  FireBase = 12,
  OneSignal = 13,
  Mopub = 21,
  Max = 23,
  IronSource = 24,
  Skeleton = 31,
  BmFont = 32,
  UiEffect = 33,
  LGoogle = 34,
  Tween = 35,
  WebView = 36,
  OrvekPlugin = 61,
};

constexpr auto EnumNames(GameSettingNames) {
  using enum GameSettingNames;
  return std::to_array<EnumName<GameSettingNames>>({
      {"Core", Core},
      {"CoreKit", CoreKit},
      {"Bugly", Bugly},
      {"Appsflyer", Appsflyer},
      {"FireBase", FireBase},
      {"OneSignal", OneSignal},
      {"Mopub", Mopub},
      {"Max", Max},
      {"IronSource", IronSource},
      {"Skeleton", Skeleton},
      {"BmFont", BmFont},
      {"UiEffect", UiEffect},
      {"LGoogle", LGoogle},
      {"Tween", Tween},
      {"WebView", WebView},
      {"OrvekPlugin", OrvekPlugin},
  });
}

struct GameSettingBaseData {
  int GetGameId() const { return gameId; }
  int GetVersion() const { return version; }
  int GetChannelId() const { return channelId; }
  int GetSubChannelId() const { return subChannelId; }
  const std::string& GetDownloadUrl() const { return downloadUrl; }

  int gameId = 1;
  int version = 1;
  int channelId = 1001;
  int subChannelId = 1001;
  // The base address of the patch server.
  std::string downloadUrl;
};

struct ParamData {
  std::string android;
  std::string ios;
};

// The entry of one SDK or add-on.
struct GameSettingData {
  // The Android text. Throws std::out_of_range.
  const std::string& GetParam(int index) const { return param[index].android; }
  bool isAd() const { return group == GameSettingGroup::Ad; }

  GameSettingNames name = GameSettingNames::Core;
  GameSettingGroup group = GameSettingGroup::None;
  ExList<ParamData> param;
};

// The framework's settings: the member "framework.HarluxSetting" of the app's settings.
class GameSettingsObject {
 public:
  static constexpr std::string_view kSettingSaveName = "HarluxSetting";

  // Members are named as the fields are, and enumerators by their names; a missing member keeps
  // its default. Throws a VeGameException when one is malformed.
  static GameSettingsObject FromJson(const Json& json);

  // The first entry of that name, or null.
  const GameSettingData* GetSettingData(GameSettingNames name) const;
  // The entries of the group Ad, as they were at the first call.
  const ExList<GameSettingData>& Ad();

  GameSettingBaseData game;
  ExList<GameSettingData> allSetting;

 private:
  std::optional<ExList<GameSettingData>> sAd;
};

}  // namespace plinkora::framework
