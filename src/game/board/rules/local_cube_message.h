#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/board/rules/board.h"

namespace plinkora::game {

// The running game as it is saved.
struct LocalCubeMessage {
  std::optional<Board> AllCubes;
  std::optional<CubeMessage> ShootCube;
  std::optional<CubeMessage> NextCube;
  // Despite the name, true while the next cube is shown.
  bool IsLockNext = false;
  bool CanRevive = false;
  // The cool-downs left.
  int WildLimit = 30;
  int RefreshLimit = 20;
  int HammerLimit = 10;
  // Written as decimal text.
  int64_t Score = 0;
  int MaxNumberLevel = 5;
};

// Compact JSON with every field in order. Installed games hold this form, so it must not change.
std::string WriteSavedGame(const LocalCubeMessage& game);

// Missing members keep their defaults. A game saved in the middle of a move comes back at rest:
// without its marks, and with its gaps closed. Throws std::runtime_error, saying what is wrong,
// when the text is not a game that a board of this size can hold.
LocalCubeMessage ReadSavedGame(std::string_view text, int columns, int rows);

}  // namespace plinkora::game
