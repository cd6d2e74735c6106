#pragma once

#include "game/board/rules/number_ctr.h"
#include "platform/core/geometry.h"

namespace plinkora::game {

inline constexpr float kCellSide = NumberCtr::CubeLength;

// Cells are measured from the middle of the board.
constexpr float ColumnX(int column) { return kCellSide * static_cast<float>(column - 2); }
constexpr float RowY(int row) { return kCellSide * static_cast<float>(3 - row); }

// The way across that many columns to the right and rows down.
constexpr Vec2 CellOffset(int columns, int rows) {
  return Vec2(static_cast<float>(columns), static_cast<float>(-rows)) * kCellSide;
}

}  // namespace plinkora::game
