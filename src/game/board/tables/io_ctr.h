#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plinkora::game {

// The texts of the tables, by language prefix and name.
using ControlData = std::map<std::string, std::string>;

// Turns the six configuration tables into the game's tuning. They come with the backend's
// configuration; the package holds a built-in one, which the build makes from assets/tables.
class IOCtr {
 public:
  static constexpr std::string_view ResourcePathBase = "data/";
  static constexpr std::string_view TavoroPath = "4096";
  static constexpr std::string_view ConfigPath = "config";
  static constexpr std::string_view MissionPath = "mission";
  static constexpr std::string_view RandomPath = "random";
  static constexpr std::string_view EndPath = "end";
  static constexpr std::string_view SkinPath = "skin";
  static constexpr std::string_view GiftPath = "gift";

  // The same as loose files.
  static constexpr std::string_view TavoroPath_2 = "4096.txt";
  static constexpr std::string_view ConfigPath_2 = "config.csv";
  static constexpr std::string_view MissionPath_2 = "mission.csv";
  static constexpr std::string_view RandomPath_2 = "random.csv";
  static constexpr std::string_view EndPath_2 = "end.csv";
  static constexpr std::string_view SkinPath_2 = "skin.csv";
  static constexpr std::string_view GiftPath_2 = "gift.csv";
  static std::string StreamingAssetsPathBse();

  // Applies all six tables and then loads the player's data, which needs them. If any table is
  // missing or malformed, it logs why and applies the built-in six instead. When those are
  // unusable too, it logs that and loads nothing, so GameData::IsGameDataInitSuccess stays false.
  static void InitTavoroConfig(const ControlData& data);
  // The same from one resource for each table, and without the gifts.
  static void InitTavoroConfig_Old();

  // The built-in configuration, as JSON; empty, and logged, when the package lacks it.
  static std::string LoadLocalTavoroConfig();
  static ControlData BuiltInControlData();
  // The text members of a JSON object; empty for anything else.
  static ControlData ParseControlData(std::string_view json);
  static std::vector<std::string> GetStringToConfig(std::string_view data, bool isDeleteBlank);
  static void GetLocalConfig() {}
};

}  // namespace plinkora::game
