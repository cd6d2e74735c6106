#pragma once

#include "game/board/rules/board.h"

// What must hold whenever the board waits for the player. Each check throws std::runtime_error
// saying what is wrong, with a picture of the board.
namespace plinkora::bot {

// No gap, no equal neighbours and no marks; every widget shows its record from its place of rest;
// no skill is armed, and a touch reaches every column.
void AuditRestingBoard();

// The stored game is the one being played, with the skill charges and best level it has left.
void AuditSavedGame();

// The board holds the same values as this one.
void AuditOutcome(const game::Board& expected);

}  // namespace plinkora::bot
