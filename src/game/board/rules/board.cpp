/*
 * Stores the grid as one flat vector, column after column, and answers questions about its cubes.
 * At and Column both find their cells through IndexOf, so the constructor must fill the vector in
 * the order that IndexOf computes. FacingCube takes a column's active cubes to be its first rows,
 * so it is right only while the column has no gap.
 */
#include "game/board/rules/board.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace plinkora::game {

Board::Board(int columns, int rows) : columns_(columns), rows_(rows) {
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) cells_.emplace_back().InitBaseValue(x, y);
  }
}

size_t Board::IndexOf(int x, int y) const {
  if (x < 0 || x >= columns_ || y < 0 || y >= rows_) {
    throw std::out_of_range(fmt::format("the board has no cell {}-{}", x, y));
  }
  // With 7 rows, cell 2-3 is at 2 * 7 + 3 = 17.
  return static_cast<size_t>(x) * static_cast<size_t>(rows_) + static_cast<size_t>(y);
}

std::span<const CubeMessage> Board::Column(int x) const {
  return cells().subspan(IndexOf(x, 0), static_cast<size_t>(rows_));
}

int Board::ActiveCount(int x) const {
  return static_cast<int>(std::ranges::count_if(Column(x), &CubeMessage::IsActive));
}

const CubeMessage* Board::FacingCube(int x) const {
  const int count = ActiveCount(x);
  return count > 0 ? &At(x, count - 1) : nullptr;
}

const CubeMessage* Board::WildMatch(int x) const {
  if (const CubeMessage* facing = FacingCube(x)) return facing;
  // An empty column looks at the top cell to its left, and column 0 at the one to its right. That
  // needs a second column, or At throws.
  const CubeMessage& beside = At(x > 0 ? x - 1 : 1, 0);
  return beside.IsActive ? &beside : nullptr;
}

int Board::TallestColumn() const {
  int tallest = 0;
  for (int x = 0; x < columns_; ++x) tallest = std::max(tallest, ActiveCount(x));
  return tallest;
}

int Board::HighestLevel() const {
  int highest = 0;
  for (const CubeMessage& cell : cells_) highest = std::max(highest, cell.ValueLevel);
  return highest;
}

int64_t Board::TotalValue() const {
  int64_t total = 0;
  for (const CubeMessage& cell : cells_) {
    if (cell.IsActive) total += cell.NumericValue();
  }
  return total;
}

Board Board::WorkingCopy() const {
  Board copy = *this;
  for (CubeMessage& cell : copy.cells_) {
    cell.IsWildCube = false;
    cell.IsUsed = false;
  }
  return copy;
}

void Board::ClearBottomRows(int count) {
  for (CubeMessage& cell : cells_) {
    // With 7 rows and a count of 2, row 5 is emptied, as 7 - 5 is 2, while row 4 stays, as 7 - 4
    // is 3.
    if (rows_ - cell.PosY > count) continue;
    cell.InitWithOutBaseValue();
    cell.ClearReward();
  }
}

}  // namespace plinkora::game
