/*
 * Plays a shot to its end on a copy of the board, using the game's own merge and gravity
 * functions, and picks the column that leaves the tidiest result. BestColumn tries the columns
 * through AfterShot, which places the cube and lets Settle finish the chain, and then compares
 * costs.
 */
#include "bot/forecast.h"

#include <limits>

#include "game/board/rules/gravity.h"
#include "game/board/rules/merge.h"

namespace plinkora::bot {
namespace {

using game::Board;
using game::ComposeRole;
using game::CubeMessage;

// Charged for every cube, so a merge nearly always pays.
constexpr int kCostOfACube = 10;
// A cube under a smaller one shuts that one in.
constexpr int kCostOfABuriedLevel = 4;

// Lower is better. A level 3 cube in row 0 above a level 5 cube in row 1 costs 10 + 11 + 4 × 2 =
// 29.
int Untidiness(const Board& board) {
  int cost = 0;
  for (const CubeMessage& cube : board.cells()) {
    if (!cube.IsActive) continue;
    cost += kCostOfACube + cube.PosY;
    // A cube in row 0 is compared with itself and so adds nothing for burying.
    const int above =
        cube.PosY > 0 ? board.At(cube.PosX, cube.PosY - 1).ValueLevel : cube.ValueLevel;
    if (above < cube.ValueLevel) cost += kCostOfABuriedLevel * (cube.ValueLevel - above);
  }
  return cost;
}

}  // namespace

void Settle(Board& board) {
  // Closing the gaps can bring equal cubes together, so merges are searched for again until none
  // is found.
  while (MarkMerges(board) > 0) {
    for (CubeMessage& cell : board.cells()) {
      if (cell.ComposeValue == ComposeRole::None) continue;
      const bool keep = cell.ComposeValue == ComposeRole::Target;
      if (keep) GrowTarget(cell);
      ReleaseMergedCell(cell, keep);
    }
    CloseGaps(board);
  }
}

Board AfterShot(Board board, const CubeMessage& shot, int column) {
  const CubeMessage* match = shot.IsWildCube ? board.WildMatch(column) : nullptr;
  // Cubes are packed from row 0, so the count is also the first free row: with 3 cubes the shot
  // lands in row 3. The column must have room.
  CubeMessage& cell = board.At(column, board.ActiveCount(column));
  // A wild cube takes the level of its match; without one it keeps its own.
  cell.SetCubeData(CubeMessage::OfLevel(match ? match->ValueLevel : shot.ValueLevel));
  cell.IsAimCube = true;
  Settle(board);
  return board;
}

int BestColumn(const Board& board, const CubeMessage& shot) {
  int best = 0;
  int lowestCost = std::numeric_limits<int>::max();
  for (int column = 0; column < board.columns(); ++column) {
    if (board.ActiveCount(column) == board.rows()) continue;
    const int cost = Untidiness(AfterShot(board, shot, column));
    // On a tie the leftmost column stays. If all are full, the result is column 0.
    if (cost >= lowestCost) continue;
    best = column;
    lowestCost = cost;
  }
  return best;
}

}  // namespace plinkora::bot
