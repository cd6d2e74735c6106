/*
 * Changes a cell in separate parts, namely the cube, its move marks and its reward, so that cubes
 * can come and go while the cell keeps its position. SetLevel keeps the level and the decimal text
 * in step, and NumericValue reads that text back.
 */
#include "game/board/rules/cube_message.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace plinkora::game {

CubeMessage CubeMessage::OfLevel(int level) {
  CubeMessage cube{.IsActive = true};
  cube.SetLevel(level);
  return cube;
}

void CubeMessage::InitBaseValue(int x, int y) {
  PosX = x;
  PosY = y;
  IsActive = false;
}

void CubeMessage::InitWithOutBaseValue() {
  SetCubeData({});
  ClearMoveMarks();
}

void CubeMessage::SetCubeData(const CubeMessage& other) {
  Value = other.Value;
  ValueLevel = other.ValueLevel;
  IsActive = other.IsActive;
  IsAimCube = other.IsAimCube;
  IsDropCube = other.IsDropCube;
  ComposeValue = other.ComposeValue;
  ComposeLevel = other.ComposeLevel;
  MoveValue = other.MoveValue;
}

void CubeMessage::SetLevel(int level) {
  ValueLevel = std::clamp(level, 0, kMaxCubeLevel);
  // Level 5 gives "32". The shift is done in 64 bits because the highest levels do not fit an int.
  Value = std::to_string(int64_t{1} << ValueLevel);
}

int64_t CubeMessage::NumericValue() const { return ParseNumber<int64_t>(Value).value_or(0); }

void CubeMessage::ClearReward() {
  RewardType = CubeRewardKind::None;
  RewardValue = -1;
  RewardFace = 0;
}

void CubeMessage::ClearMoveMarks() {
  IsAimCube = false;
  IsDropCube = false;
  MoveValue = 0;
  IsChange = false;
  ChangePosX = -1;
  ChangePosY = -1;
}

}  // namespace plinkora::game
