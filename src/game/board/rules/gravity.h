#pragma once

#include "game/board/rules/board.h"

namespace plinkora::game {

// Gravity pulls toward row 0. Gives every cube below a gap its drop mark and the rows it must rise,
// and returns the sum of those rows.
int MarkRises(Board& board);

// Writes into `after` the rise of a cube marked on the board as it was, and returns the cell that
// it arrives in. The cubes of a column must be recorded from the top down, or one would erase the
// cube that has moved into its old cell.
const CubeMessage& RecordRise(const CubeMessage& cube, Board& after);

// A whole gravity step at once.
void CloseGaps(Board& board);

}  // namespace plinkora::game
