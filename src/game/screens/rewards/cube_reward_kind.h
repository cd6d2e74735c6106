#pragma once

namespace plinkora::game {

// The prize that a reward cube carries. The numbers are stored with the board.
enum class CubeRewardKind {
  None = -1,
  Cash = 0,
  Coins = 1,
  Wild = 2,
  Refresh = 3,
  Hammer = 4,
  SkinPiece = 5,
};

}  // namespace plinkora::game
