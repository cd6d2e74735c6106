/*
 * Works out which equal neighbours merge in one step by giving cells a role, either target or
 * mover toward a touching cell. MarkMerges scans the columns and then the rows, and the aim and
 * drop marks help to decide which cell of a pair stays. Roles from earlier pairs limit the later
 * ones, so the result depends on the order of the scan. Afterwards GrowTarget applies the levels
 * gained and ReleaseMergedCell clears the roles, which must happen before the next marking.
 */
#include "game/board/rules/merge.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace plinkora::game {
namespace {

using enum ComposeRole;

// Two touching cells: `a` is the upper or the left one.
struct Pair {
  // References, so that the marking writes roles and levels straight into the board.
  CubeMessage& a;
  CubeMessage& b;
  // The role of each when it is the one that gives way.
  ComposeRole aTowardB;
  ComposeRole bTowardA;
};

using Mark = bool CubeMessage::*;
// Pointers to the two mark members let the same functions rank a pair by either mark.
constexpr Mark kAimed = &CubeMessage::IsAimCube;
constexpr Mark kDropped = &CubeMessage::IsDropCube;

bool IsMover(const CubeMessage& cell) {
  return cell.ComposeValue != None && cell.ComposeValue != Target;
}
bool IsMarked(const CubeMessage& cell) { return cell.IsAimCube || cell.IsDropCube; }
bool Both(const Pair& pair, Mark mark) { return pair.a.*mark && pair.b.*mark; }
bool Either(const Pair& pair, Mark mark) { return pair.a.*mark || pair.b.*mark; }

// An empty cell holds "0", which equals no cube's value.
bool Matches(const Pair& pair) { return pair.a.IsActive && pair.a.Value == pair.b.Value; }

void TraceMarking(const Pair& pair) {
  const auto describe = [](const CubeMessage& cell) {
    return fmt::format("aim {} drop {} value {}", cell.IsAimCube, cell.IsDropCube, cell.Value);
  };
  Log::Debug(fmt::format("--------CubeCompose--------{}-{}And{}-{} : {}, {}", pair.a.PosX,
                         pair.a.PosY, pair.b.PosX, pair.b.PosY, describe(pair.a),
                         describe(pair.b)));
}

void TraceConflict(int code) { Log::Debug(fmt::format("------Continued because Error-{}", code)); }

void MarkFirstAsTarget(const Pair& pair, int level) {
  TraceMarking(pair);
  pair.a.ComposeValue = Target;
  pair.a.ComposeLevel = level;
  pair.b.ComposeValue = pair.bTowardA;
  pair.b.ComposeLevel = 0;
}

// The plain marking. It sets a target back to one level, whatever other pairs have fed it.
void DoSetComposeDataWithOutAimCube(const Pair& pair) { MarkFirstAsTarget(pair, 1); }

// The plain marking that adds a level.
void DoSetComposeDataWithOutAimCube_2(const Pair& pair) {
  MarkFirstAsTarget(pair, pair.a.ComposeLevel + 1);
}

// The priority marking: the cell that has the mark is the target, and gains a level.
void DoCheckCubeCompose(const Pair& pair, Mark mark) {
  TraceMarking(pair);
  // Just one cell of the pair may have the mark, or both would become targets. The callers sort
  // out the pairs that share it.
  const auto assign = [mark](CubeMessage& cell, ComposeRole otherwise) {
    cell.ComposeValue = cell.*mark ? Target : otherwise;
    if (cell.*mark) ++cell.ComposeLevel;
  };
  assign(pair.a, pair.aTowardB);
  assign(pair.b, pair.bTowardA);
}

void MarkByRank(const Pair& pair) {
  // Aim outranks drop: in a column, an aimed cube that touches a dropped one becomes the target.
  if (Either(pair, kAimed)) {
    DoCheckCubeCompose(pair, kAimed);
  } else if (Either(pair, kDropped)) {
    DoCheckCubeCompose(pair, kDropped);
  } else {
    DoSetComposeDataWithOutAimCube(pair);
  }
}

void MarkVertical(const Pair& pair) {
  // An upper cell that already gives way takes nothing from below. Of three equal unmarked cubes
  // in a column the top two pair up, and the third gets no role in this pass.
  if (IsMover(pair.a)) {
    TraceConflict(0);
  } else if (Both(pair, kAimed) || Both(pair, kDropped)) {
    DoSetComposeDataWithOutAimCube(pair);
  } else {
    MarkByRank(pair);
  }
}

void MarkHorizontal(const Pair& pair) {
  if (IsMover(pair.a) || IsMover(pair.b)) {
    TraceConflict(1);
  } else if (pair.a.ComposeValue == Target && pair.b.ComposeValue == Target) {
    // Cubes already slide into both cells, so neither is turned into a mover.
    TraceConflict(2);
  } else if (!IsMarked(pair.a) || !IsMarked(pair.b)) {
    // With at most one marked cell the rank can decide. In the branches below both are marked, and
    // the left cell becomes or stays the target.
    MarkByRank(pair);
  } else if (pair.a.ComposeValue == None) {
    DoSetComposeDataWithOutAimCube(pair);
  } else {
    TraceConflict(4);
    // The left cell is a target already, so it keeps the levels that its column gave it and gains
    // one more.
    DoSetComposeDataWithOutAimCube_2(pair);
  }
}

void MarkColumns(Board& board) {
  for (int x = 0; x < board.columns(); ++x) {
    for (int y = 0; y + 1 < board.rows(); ++y) {
      // The pairs overlap and run from the top, so a cell has its role from the pair above before
      // it meets the cell below. If the middle one of three 8s is aimed, it is the target of both
      // pairs and gains two levels.
      const Pair pair{board.At(x, y), board.At(x, y + 1), SlideDown, SlideUp};
      if (Matches(pair)) MarkVertical(pair);
    }
  }
}

void MarkRows(Board& board) {
  for (int y = 0; y < board.rows(); ++y) {
    for (int x = 0; x + 1 < board.columns(); ++x) {
      const Pair pair{board.At(x, y), board.At(x + 1, y), SlideRight, SlideLeft};
      if (Matches(pair)) MarkHorizontal(pair);
    }
  }
}

}  // namespace

int MarkMerges(Board& board) {
  Log::Debug("----------------------------------------Check-------------------------------");
  // Columns go first, so a cell that gives way vertically is left alone by the row scan.
  MarkColumns(board);
  MarkRows(board);
  ClearAimAndDropMark(board);
  // Counts targets and movers alike: two cubes that merge give 2, and 0 means that nothing merges.
  return static_cast<int>(std::ranges::count_if(
      board.cells(), [](const CubeMessage& cell) { return cell.ComposeValue != None; }));
}

void ClearAimAndDropMark(Board& board) {
  for (CubeMessage& cell : board.cells()) {
    if (cell.ComposeValue != None) continue;
    cell.IsAimCube = false;
    cell.IsDropCube = false;
  }
}

// Each level doubles the value: an 8 has level 3, and two levels gained make it level 5, a 32.
// This must run before ReleaseMergedCell, which resets ComposeLevel.
void GrowTarget(CubeMessage& target) { target.SetLevel(target.ValueLevel + target.ComposeLevel); }

void ReleaseMergedCell(CubeMessage& cell, bool keep) {
  cell.IsWildCube = false;
  if (!keep) {
    // SetCubeData leaves the position and the reward in the cell, and the level becomes 0 instead
    // of the default 1.
    cell.SetCubeData({.ValueLevel = 0});
    return;
  }
  cell.ComposeValue = None;
  cell.ComposeLevel = 0;
  // The kept cell counts as aimed in the next step, so an unmarked equal neighbour will merge into
  // it and not the other way round.
  cell.IsAimCube = true;
  cell.IsDropCube = false;
}

}  // namespace plinkora::game
