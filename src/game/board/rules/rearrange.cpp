/*
 * Plans a rearrange that tries to bring equal cubes side by side, and leaves the moving to others.
 * MarkRearrange lines up the occupied cells, their levels and the shuffled destinations by index,
 * Pairing swaps destinations among them, and the result is written on the cubes as marks.
 * NumberCtr::DoRefreshCube later copies each cube by those marks.
 */
#include "game/board/rules/rearrange.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <utility>

namespace plinkora::game {
namespace {

// Swaps destinations until equal cubes meet. Cube i has levels_[i] and goes to destinations_[i].
class Pairing {
 public:
  Pairing(std::vector<int> levels, std::vector<CubePos> destinations)
      : levels_(std::move(levels)), destinations_(std::move(destinations)) {}

  std::vector<CubePos> Run() {
    std::set<int> pairedLevels;
    for (size_t cube = 0; cube < levels_.size(); ++cube) {
      // Each level gets at most one pair, and a cube whose place already belongs to a pair is not
      // used as an anchor.
      if (pairedLevels.contains(levels_[cube]) || IsTaken(destinations_[cube])) continue;
      if (FindPartner(cube)) pairedLevels.insert(levels_[cube]);
    }
    return destinations_;
  }

 private:
  bool IsTaken(CubePos place) const { return std::ranges::find(taken_, place) != taken_.end(); }

  bool FindPartner(size_t cube) {
    for (size_t other = cube + 1; other < levels_.size(); ++other) {
      if (levels_[other] != levels_[cube] || IsTaken(destinations_[other])) continue;
      if (MoveBeside(destinations_[cube], destinations_[other])) return true;
    }
    return false;
  }

  // Only occupied cells are destinations, so a neighbour off the board is simply not found.
  bool MoveBeside(CubePos anchor, CubePos& partner) {
    const auto [x, y] = anchor;
    const std::array<CubePos, 4> neighbours{{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
    for (const CubePos place : neighbours) {
      const auto holder = std::ranges::find(destinations_, place);
      if (holder == destinations_.end() || IsTaken(place) || place == partner) continue;
      // Swapping keeps every place assigned exactly once. With the anchor at (2,3), a partner
      // bound for (5,1) and (1,3) not yet taken, the partner gets (1,3) and the cube that held it
      // goes to (5,1).
      std::swap(*holder, partner);
      taken_.insert(taken_.end(), {anchor, place});
      return true;
    }
    return false;
  }

  std::vector<int> levels_;
  std::vector<CubePos> destinations_;
  std::vector<CubePos> taken_;
};

}  // namespace

std::vector<CubePos> OccupiedCells(const Board& board) {
  std::vector<CubePos> places;
  for (const CubeMessage& cell : board.cells()) {
    if (cell.IsActive) places.push_back({cell.PosX, cell.PosY});
  }
  return places;
}

// The shuffled list must hold one place for each occupied cell, since the loop below reads an
// entry for every origin.
void MarkRearrange(Board& board, std::vector<CubePos> shuffled) {
  const std::vector<CubePos> origins = OccupiedCells(board);
  std::vector<int> levels;
  levels.reserve(origins.size());
  for (const auto [x, y] : origins) levels.push_back(board.At(x, y).ValueLevel);

  const std::vector<CubePos> destinations = Pairing(std::move(levels), std::move(shuffled)).Run();
  for (size_t i = 0; i < origins.size(); ++i) {
    CubeMessage& cube = board.At(origins[i].x, origins[i].y);
    cube.ChangePosX = destinations[i].x;
    cube.ChangePosY = destinations[i].y;
    cube.IsChange = true;
  }
}

}  // namespace plinkora::game
