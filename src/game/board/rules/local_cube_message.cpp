/*
 * Turns a running game into JSON text and back, and refuses text that does not describe a possible
 * board. Writing and reading share one list of cube members, so a member added there is both saved
 * and loaded. Reading goes from the inside out: the members of a cube are checked for their type,
 * then the cell is either held to the rules of a cube or emptied, and at last the whole board is
 * settled. A failed check throws through Require, so no half-read game is returned.
 */
#include "game/board/rules/local_cube_message.h"

#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/board/rules/gravity.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace plinkora::game {
namespace {

// The one list of a cube's members, which writing and reading share.
template <class Cube, class Visit>
void ForEachField(Cube& cube, Visit visit) {
  // The strings are the keys in the saved text. Renaming one would make older saves fall back to
  // the default without an error, since ReadMember skips a missing key.
  visit("PosX", cube.PosX);
  visit("PosY", cube.PosY);
  visit("IsActive", cube.IsActive);
  visit("Value", cube.Value);
  visit("IsAimCube", cube.IsAimCube);
  visit("IsDropCube", cube.IsDropCube);
  visit("ComposeValue", cube.ComposeValue);
  visit("ComposeLevel", cube.ComposeLevel);
  visit("MoveValue", cube.MoveValue);
  visit("ValueLevel", cube.ValueLevel);
  visit("ChangePosX", cube.ChangePosX);
  visit("ChangePosY", cube.ChangePosY);
  visit("IsChange", cube.IsChange);
  visit("IsWildCube", cube.IsWildCube);
  visit("IsUsed", cube.IsUsed);
  visit("RewardType", cube.RewardType);
  visit("RewardValue", cube.RewardValue);
  visit("RewardFace", cube.RewardFace);
}

Json ToJson(const CubeMessage& cube) {
  Json json = Json::object();
  ForEachField(cube, [&json](const char* name, const auto& value) { json[name] = value; });
  return json;
}

Json ToJson(const Board& board) {
  Json json = Json::array();
  for (int x = 0; x < board.columns(); ++x) {
    Json& column = json.emplace_back(Json::array());
    for (const CubeMessage& cell : board.Column(x)) column.push_back(ToJson(cell));
  }
  return json;
}

template <class Record>
Json ToJson(const std::optional<Record>& record) {
  // An empty optional is written as null, which the readers turn back into an empty optional.
  return record ? ToJson(*record) : Json();
}

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("{} is not valid", what));
}

// Checks the JSON type before the conversion, since the library would turn a boolean into a
// number, or cut off a fraction, without complaint.
template <class T>
bool Holds(const Json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string();
  } else {
    // This branch serves the enums as well as int. Comparing as double lets integers of any size
    // be checked without wrapping, so 3000000000 is refused.
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
  }
}

template <class T>
void ReadMember(const Json& object, const char* name, T& out) {
  const auto member = object.find(name);
  if (member == object.end()) return;
  Require(Holds<T>(*member), name);
  out = member->get<T>();
}

void ReadMember(const Json& object, const char* name, int& out, int min, int max) {
  ReadMember(object, name, out);
  // Runs even when the member is missing, so the default must lie within the range too.
  Require(out >= min && out <= max, name);
}

void RequireCube(const CubeMessage& cube) {
  Require(cube.ValueLevel >= 1 && cube.ValueLevel <= kMaxCubeLevel, "ValueLevel");
  // The text must be exactly what the level gives: level 3 goes with "8" and nothing else.
  Require(cube.Value == CubeMessage::OfLevel(cube.ValueLevel).Value, "Value");
}

CubeMessage ReadCube(const Json& json) {
  Require(json.is_object(), "a cube");
  CubeMessage cube;
  ForEachField(cube, [&json](const char* name, auto& value) { ReadMember(json, name, value); });
  // Holds lets an enum be any int, so a number that is no reward kind has to be refused here.
  Require(cube.RewardType >= CubeRewardKind::None && cube.RewardType <= CubeRewardKind::SkinPiece,
          "RewardType");
  // Roles and marks belong to a step that was under way. If they stayed, the next MarkMerges would
  // build on them.
  cube.ComposeValue = ComposeRole::None;
  cube.ComposeLevel = 0;
  cube.ClearMoveMarks();
  return cube;
}

CubeMessage ReadCell(const Json& json, int x, int y) {
  CubeMessage cell = ReadCube(json);
  // The position follows from the place in the lists and not from the saved members, because
  // gravity finds a cube's column and row through PosX and PosY.
  cell.PosX = x;
  cell.PosY = y;
  if (cell.IsActive) {
    RequireCube(cell);
  } else {
    // A vanishing cube keeps its value for a moment, and its neighbour would merge with it.
    if (cell.Value != "0" || cell.ValueLevel > 1) cell.InitWithOutBaseValue();
    // Its prize would come back on the next cube to land there.
    cell.ClearReward();
  }
  return cell;
}

bool IsListOf(const Json& json, int count) { return json.is_array() && std::ssize(json) == count; }

std::optional<Board> ReadBoard(const Json& json, int columns, int rows) {
  // Null or an empty list means that no board was saved; any other size than the expected one is
  // an error.
  if (json.is_null() || IsListOf(json, 0)) return std::nullopt;
  Require(IsListOf(json, columns), "AllCubes");
  Board board(columns, rows);
  for (int x = 0; x < columns; ++x) {
    Require(IsListOf(json[x], rows), "a column");
    for (int y = 0; y < rows; ++y) board.At(x, y) = ReadCell(json[x][y], x, y);
  }
  // A shot lands in the row that its column's count names, so a gap would cost a cube.
  CloseGaps(board);
  // CloseGaps leaves the drop mark on the cubes that it raised, and the next merge step would
  // prefer those as targets.
  for (CubeMessage& cell : board.cells()) cell.ClearMoveMarks();
  return board;
}

std::optional<CubeMessage> ReadLoadedCube(const Json& json) {
  if (json.is_null()) return std::nullopt;
  CubeMessage cube = ReadCube(json);
  RequireCube(cube);
  // The saved flag is overruled: a loaded cube that is present at all is active.
  cube.IsActive = true;
  return cube;
}

int64_t ReadScore(const Json& object) {
  std::string text = "0";
  ReadMember(object, "Score", text);
  // The score must be text that parses in full range; "-5" is refused here, and a bare number
  // already in ReadMember.
  const std::optional<int64_t> score = ParseNumber<int64_t>(text);
  Require(score && *score >= 0, "Score");
  return *score;
}

}  // namespace

std::string WriteSavedGame(const LocalCubeMessage& game) {
  Json json;
  json["AllCubes"] = ToJson(game.AllCubes);
  json["ShootCube"] = ToJson(game.ShootCube);
  json["NextCube"] = ToJson(game.NextCube);
  json["IsLockNext"] = game.IsLockNext;
  json["CanRevive"] = game.CanRevive;
  json["WildLimit"] = game.WildLimit;
  json["RefreshLimit"] = game.RefreshLimit;
  json["HammerLimit"] = game.HammerLimit;
  json["Score"] = std::to_string(game.Score);
  json["MaxNumberLevel"] = game.MaxNumberLevel;
  return DumpJson(json);
}

LocalCubeMessage ReadSavedGame(std::string_view text, int columns, int rows) {
  constexpr int kAny = std::numeric_limits<int>::max();
  // Not const, because the subscripts below insert null for a missing member, and the readers take
  // null as absent.
  Json json = ParseJson(text);
  Require(json.is_object(), "the record");

  LocalCubeMessage game;
  game.AllCubes = ReadBoard(json["AllCubes"], columns, rows);
  game.ShootCube = ReadLoadedCube(json["ShootCube"]);
  game.NextCube = ReadLoadedCube(json["NextCube"]);
  ReadMember(json, "IsLockNext", game.IsLockNext);
  ReadMember(json, "CanRevive", game.CanRevive);
  ReadMember(json, "WildLimit", game.WildLimit, 0, kAny);
  ReadMember(json, "RefreshLimit", game.RefreshLimit, 0, kAny);
  ReadMember(json, "HammerLimit", game.HammerLimit, 0, kAny);
  game.Score = ReadScore(json);
  // Shares the range of the cube levels, so a 0 or a 58 makes the whole record invalid.
  ReadMember(json, "MaxNumberLevel", game.MaxNumberLevel, 1, kMaxCubeLevel);
  return game;
}

}  // namespace plinkora::game
