#pragma once

#include <vector>

#include "game/board/rules/board.h"

namespace plinkora::game {

// The places of the cubes, column by column and each from the top.
std::vector<CubePos> OccupiedCells(const Board& board);

// Gives every cube its destination in a rearrange. `shuffled` is OccupiedCells in a random order;
// it is mended so that, where there is room, two cubes of each level land side by side.
void MarkRearrange(Board& board, std::vector<CubePos> shuffled);

}  // namespace plinkora::game
