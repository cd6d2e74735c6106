#include "game/board/tables/io_ctr.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/tables/game_tables.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/io/device.h"

namespace plinkora::game {
namespace {

struct TableKind {
  std::string_view name;
  // Tables that hold names and sentences keep their blanks.
  bool removeBlanks;
  void (GameTables::*read)(const Table&);
};

constexpr TableKind kTableKinds[] = {
    {IOCtr::ConfigPath, true, &GameTables::DoSetGameConfig},
    {IOCtr::MissionPath, false, &GameTables::DoSetMissionConfig},
    {IOCtr::RandomPath, true, &GameTables::DoSetRandomConfig},
    {IOCtr::SkinPath, false, &GameTables::DoSetFaceConfig},
    {IOCtr::EndPath, true, &GameTables::DoSetResultConfig},
    {IOCtr::GiftPath, false, &GameTables::DoSetGiftConfig},
};

std::vector<std::string> LoadResourceLines(std::string_view name) {
  return Utils::LoadFile(fmt::format("{}{}", IOCtr::ResourcePathBase, name));
}

GameTables ReadTables(const ControlData& data) {
  GameTables tables;
  for (const TableKind& kind : kTableKinds) {
    const std::string name = LangCtr::Instance().GetConfigName().append(kind.name);
    const auto text = data.find(name);
    if (text == data.end()) throw TableError(fmt::format("table \"{}\" is missing", name));
    (tables.*kind.read)(Table(name, IOCtr::GetStringToConfig(text->second, kind.removeBlanks)));
  }
  return tables;
}

// False when the package's own tables are damaged too, which leaves nothing to play with. The
// failure may be anywhere from the file to a cell, so every kind is caught and said.
bool ApplyBuiltInTables() {
  try {
    ReadTables(IOCtr::BuiltInControlData()).Apply();
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("The built-in tables are unusable: {}", error.what()));
    return false;
  }
}

}  // namespace

std::string IOCtr::StreamingAssetsPathBse() {
  return Device::Instance().streamingAssetsDir.string() + "/";
}

void IOCtr::InitTavoroConfig(const ControlData& data) {
  try {
    ReadTables(data).Apply();
  } catch (const TableError& error) {
    Log::Warning(fmt::format("Using the built-in tables: {}", error.what()));
    if (!ApplyBuiltInTables()) return;
  }
  GameData::Instance().InitGameData();
}

void IOCtr::InitTavoroConfig_Old() {
  GameTables tables;
  for (const TableKind& kind : kTableKinds) {
    if (kind.name == GiftPath) continue;
    (tables.*kind.read)(Table(std::string(kind.name), LoadResourceLines(kind.name)));
  }
  tables.Apply();
  GameData::Instance().InitGameData();
}

// A package without the file is broken, but a backend can still send the tables. The client is
// handed no text, which it refuses as it refuses a damaged one, and it starts all the same.
std::string IOCtr::LoadLocalTavoroConfig() {
  std::vector<std::string> lines;
  try {
    lines = LoadResourceLines(TavoroPath);
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
    return "";
  }
  std::string joined;
  for (const std::string& line : lines) joined += line;
  return joined;
}

ControlData IOCtr::BuiltInControlData() {
  return ParseControlData(ParseJson(LoadLocalTavoroConfig()).at("controlData").get<std::string>());
}

ControlData IOCtr::ParseControlData(std::string_view json) {
  ControlData data;
  const std::optional<Json> parsed = TryParseJson(json);
  if (!parsed || !parsed->is_object()) return data;
  for (const auto& [name, text] : parsed->items()) {
    if (text.is_string()) data[name] = text.get<std::string>();
  }
  return data;
}

std::vector<std::string> IOCtr::GetStringToConfig(std::string_view data, bool isDeleteBlank) {
  return Table::SplitLines(data, isDeleteBlank);
}

}  // namespace plinkora::game
