#pragma once

#include <cstdint>
#include <string>

#include "game/screens/rewards/cube_reward_kind.h"

namespace plinkora::game {

// The highest level at which a full board's values still add up within 64 bits. No game gets near
// it; it keeps an edited save from overflowing the arithmetic.
inline constexpr int kMaxCubeLevel = 57;

// A cell's part in the merge step being prepared. The numbers are those of the saved game.
enum class ComposeRole : int {
  None = 0,
  Target = 666,
  SlideUp = -1,
  SlideDown = 1,
  SlideRight = -7,
  SlideLeft = 7,
};

// One cell of the board, or the cube ready to shoot, or the next one. The saved game holds every
// field, by name and in this order.
struct CubeMessage {
  // An active cube on no particular cell.
  static CubeMessage OfLevel(int level);

  void InitBaseValue(int x, int y);
  // Empties the cell. Its position, wild mark and reward stay.
  void InitWithOutBaseValue();
  // Takes over the cube alone: position, wild mark and reward belong to the cell.
  void SetCubeData(const CubeMessage& other);

  // Sets the level and the value that goes with it.
  void SetLevel(int level);
  int64_t NumericValue() const;
  bool HasReward() const { return RewardType > CubeRewardKind::None && RewardValue > 0; }
  void ClearReward();
  // Forgets the aim and drop marks, and any rise or rearrange under way.
  void ClearMoveMarks();

  friend bool operator==(const CubeMessage&, const CubeMessage&) = default;

  // Columns count from the left and rows from the top.
  int PosX = 0;
  int PosY = 0;
  bool IsActive = false;
  // Two to the power of the level, in decimal; "0" in an empty cell.
  std::string Value = "0";
  // Just shot, or the target of the previous merge step.
  bool IsAimCube = false;
  // Just raised by gravity.
  bool IsDropCube = false;
  ComposeRole ComposeValue = ComposeRole::None;
  // How many times a target doubles.
  int ComposeLevel = 0;
  // The rows it rises in the running gravity step.
  int MoveValue = 0;
  int ValueLevel = 1;
  // Where the running rearrange sends it.
  int ChangePosX = -1;
  int ChangePosY = -1;
  bool IsChange = false;
  bool IsWildCube = false;
  // Always false, but part of the saved format.
  bool IsUsed = false;
  CubeRewardKind RewardType = CubeRewardKind::None;
  // Cents, coins, or 1.
  int RewardValue = -1;
  // The skin that a piece belongs to.
  int RewardFace = 0;
};

}  // namespace plinkora::game
