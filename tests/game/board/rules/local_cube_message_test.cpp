/*
 * Checks that a saved game is written in a fixed text form, read back at rest and refused when
 * damaged. Most comparisons go through WriteSavedGame, so two games count as equal when their
 * texts match. ReadSavedGame is told the size of the board and throws std::runtime_error on text
 * that doesn't fit.
 */
#include "game/board/rules/local_cube_message.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/board/rules/merge.h"
#include "platform/core/json.h"
#include "support/board_picture.h"

namespace plinkora::game {
namespace {

using test::BoardOf;

// Sets both waiting cubes, so that the damage test has members to spoil under ShootCube and
// NextCube.
LocalCubeMessage GameOn(const Board& board) {
  return {
      .AllCubes = board, .ShootCube = CubeMessage::OfLevel(2), .NextCube = CubeMessage::OfLevel(1)};
}

// A board 5 wide and 7 high, the size that BoardOf's pictures must match.
LocalCubeMessage Read(std::string_view text) { return ReadSavedGame(text, 5, 7); }

TEST(SavedGameTest, TheTextIsTheOneThatInstalledGamesHold) {
  Board board(1, 1);
  board.At(0, 0).SetCubeData(CubeMessage::OfLevel(3));
  // The score is larger than 32 bits can hold and is written as a string; level 3 is likewise
  // written with the value "8".
  const LocalCubeMessage game{.AllCubes = board, .CanRevive = true, .Score = 5'000'000'000};
  const std::string text =
      R"({"AllCubes":[[{"PosX":0,"PosY":0,"IsActive":true,"Value":"8","IsAimCube":false,)"
      R"("IsDropCube":false,"ComposeValue":0,"ComposeLevel":0,"MoveValue":0,"ValueLevel":3,)"
      R"("ChangePosX":-1,"ChangePosY":-1,"IsChange":false,"IsWildCube":false,"IsUsed":false,)"
      R"("RewardType":-1,"RewardValue":-1,"RewardFace":0}]],"ShootCube":null,"NextCube":null,)"
      R"("IsLockNext":false,"CanRevive":true,"WildLimit":30,"RefreshLimit":20,"HammerLimit":10,)"
      R"("Score":"5000000000","MaxNumberLevel":5})";
  EXPECT_EQ(WriteSavedGame(game), text);
  EXPECT_EQ(WriteSavedGame(ReadSavedGame(text, 1, 1)), text);
}

TEST(SavedGameTest, MissingMembersKeepTheirDefaults) {
  EXPECT_EQ(WriteSavedGame(Read(R"({"AllCubes":[],"Unknown":1})")), WriteSavedGame({}));
}

TEST(SavedGameTest, AGameSavedInTheMiddleOfAMoveComesBackAtRest) {
  // The last cube of the top row has vanished, but its cell still holds its prize.
  Board board = BoardOf({"4 4a . 2 2c", "8cd . 16 . ."});
  MarkMerges(board);
  board.At(4, 0).IsActive = false;
  board.At(0, 1).IsChange = true;
  // The 16 rises into the gap above it. Equal neighbours stay unmerged, and the marks of the
  // unfinished move are gone.
  EXPECT_EQ(Read(WriteSavedGame(GameOn(board))).AllCubes, BoardOf({"4 4 16 2 .", "8c . . . ."}));
}

TEST(SavedGameTest, WhatNoBoardCouldHoldIsRefused) {
  for (const char* text : {"{\"AllCubes\":", "null", "[]"}) {
    EXPECT_THROW(Read(text), std::runtime_error) << text;
  }
  // JSON pointers to one member each, with the value that replaces it.
  const std::pair<const char*, Json> kDamage[] = {
      {"/AllCubes", Json::array({Json::array()})},
      {"/AllCubes/4", Json::array()},
      {"/AllCubes/2/3", nullptr},
      {"/AllCubes/0/0/Value", "four"},
      {"/AllCubes/0/0/Value", 4},
      {"/AllCubes/0/0/ValueLevel", 64},
      {"/AllCubes/0/0/RewardType", 6},
      {"/AllCubes/0/0/RewardValue", 5'000'000'000},
      {"/ShootCube/Value", "0"},
      {"/NextCube", 2},
      {"/CanRevive", 1},
      {"/WildLimit", -1},
      {"/Score", "99999999999999999999"},
      {"/MaxNumberLevel", 1000},
  };
  const Json sound = ParseJson(WriteSavedGame(GameOn(BoardOf({"4 . . . ."}))));
  // The undamaged text must load, so a refusal below comes from the one changed member.
  ASSERT_NO_THROW(Read(DumpJson(sound)));
  for (const auto& [path, value] : kDamage) {
    Json damaged = sound;
    damaged[Json::json_pointer(path)] = value;
    EXPECT_THROW(Read(DumpJson(damaged)), std::runtime_error) << path;
  }
}

}  // namespace
}  // namespace plinkora::game
