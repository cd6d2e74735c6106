#pragma once

#include "game/board/rules/board.h"

namespace plinkora::game {

// Detection: finds the touching cubes of equal value and gives each its role in one merge step, a
// target that stays or a mover that slides toward one. Returns the number of cells marked.
//
// In a column an aimed cube outranks a dropped one, either outranks an unmarked one, and the upper
// wins a tie. In a row any marked cube outranks an unmarked one, and the left wins a tie. A pair
// whose roles would conflict waits for a later detection.
int MarkMerges(Board& board);

// Takes the aim and drop marks off every cell that has no part in the merge step.
void ClearAimAndDropMark(Board& board);

// Doubles a target's value once for each level of its merge.
void GrowTarget(CubeMessage& target);

// Ends a cell's part in the step: one that is kept stays as an aimed cube, any other is emptied.
void ReleaseMergedCell(CubeMessage& cell, bool keep);

}  // namespace plinkora::game
