#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/board/rules/cube_message.h"

namespace plinkora::game {

struct CubePos {
  int x = 0;
  int y = 0;

  friend bool operator==(CubePos, CubePos) = default;
};

// A group of cells and the cells around it.
struct CubeSurround {
  std::vector<CubePos> AllPos;
  int Count = 1;
  std::vector<CubePos> Surround;
};

// The grid of cells. Cubes are shot from below and hang from row 0, so in a settled board each
// column's cubes fill its first rows.
class Board {
 public:
  Board() = default;
  // Every cell is empty and knows its position.
  Board(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // Both throw std::out_of_range.
  CubeMessage& At(int x, int y) { return cells_[IndexOf(x, y)]; }
  const CubeMessage& At(int x, int y) const { return cells_[IndexOf(x, y)]; }
  std::span<const CubeMessage> Column(int x) const;
  // Column by column, each from the top.
  std::span<CubeMessage> cells() { return cells_; }
  std::span<const CubeMessage> cells() const { return cells_; }

  int ActiveCount(int x) const;
  // The lowest cube of a column, which faces the shooter; null when the column is empty.
  const CubeMessage* FacingCube(int x) const;
  // The cube whose value a wild shot at the column takes; null when it finds none.
  const CubeMessage* WildMatch(int x) const;
  int TallestColumn() const;
  // Empty cells count too.
  int HighestLevel() const;
  int64_t TotalValue() const;

  // The copy that gravity and the rearrange work through. It has no wild marks.
  Board WorkingCopy() const;
  // Empties the bottom rows, prizes and all: a prize that vanished with its cube must not turn up
  // again on the next cube to land in its cell, or in the next game.
  void ClearBottomRows(int count);

  friend bool operator==(const Board&, const Board&) = default;

 private:
  size_t IndexOf(int x, int y) const;

  int columns_ = 0;
  int rows_ = 0;
  std::vector<CubeMessage> cells_;
};

}  // namespace plinkora::game
