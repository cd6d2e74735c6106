#pragma once

#include "game/board/rules/board.h"

namespace plinkora::bot {

// Runs merges and gravity to their end at once, as the game does step by step.
void Settle(game::Board& board);

// The board once a shot into a column with room has played out. It foresees no new rewards.
game::Board AfterShot(game::Board board, const game::CubeMessage& shot, int column);

// The column that looks best one shot ahead; a full one only when all are.
int BestColumn(const game::Board& board, const game::CubeMessage& shot);

}  // namespace plinkora::bot
