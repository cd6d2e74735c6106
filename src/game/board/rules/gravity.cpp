/*
 * Closes the gaps in the columns in two passes. MarkRises adds up in MoveValue how far each cube
 * goes, and RecordRise then writes the arrivals to a second board while the first still shows
 * where the cubes came from.
 */
#include "game/board/rules/gravity.h"

#include <utility>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace plinkora::game {
namespace {

int MarkCubesBelowGap(Board& board, int x, int gapRow) {
  int marked = 0;
  for (int y = gapRow + 1; y < board.rows(); ++y) {
    CubeMessage& cell = board.At(x, y);
    if (!cell.IsActive) continue;
    cell.IsDropCube = true;
    // Each gap above adds one row: in a column of cube, gap, gap, cube, the last one is counted
    // twice and goes from row 3 to row 1. A count left from an earlier step would make it rise too
    // far.
    ++cell.MoveValue;
    ++marked;
    Log::Debug(fmt::format("========CubeMove========{}-{} : {}", x, y, cell.IsDropCube));
  }
  return marked;
}

}  // namespace

int MarkRises(Board& board) {
  int rows = 0;
  for (const CubeMessage& cell : board.cells()) {
    if (!cell.IsActive) rows += MarkCubesBelowGap(board, cell.PosX, cell.PosY);
  }
  return rows;
}

const CubeMessage& RecordRise(const CubeMessage& cube, Board& after) {
  CubeMessage& arrival = after.At(cube.PosX, cube.PosY - cube.MoveValue);
  arrival = {.PosX = arrival.PosX,
             .PosY = arrival.PosY,
             .IsActive = cube.IsActive,
             .Value = cube.Value,
             .IsAimCube = cube.IsAimCube,
             .IsDropCube = cube.IsDropCube,
             .ValueLevel = cube.ValueLevel,
             .RewardType = cube.RewardType,
             .RewardValue = cube.RewardValue,
             .RewardFace = cube.RewardFace};
  after.At(cube.PosX, cube.PosY) = {.PosX = cube.PosX, .PosY = cube.PosY};
  return arrival;
}

void CloseGaps(Board& board) {
  if (MarkRises(board) == 0) return;
  Board after = board.WorkingCopy();
  // The cells come column by column from the top, which is the order that RecordRise needs.
  for (const CubeMessage& cell : board.cells()) {
    if (cell.MoveValue > 0) RecordRise(cell, after);
  }
  board = std::move(after);
}

}  // namespace plinkora::game
