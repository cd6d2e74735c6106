/*
 * Runs the merge, gravity and rearrange rules on small boards written as text and compares the
 * result with another such picture. BoardOf turns a picture into a Board, a marking call writes
 * roles or target places into its cells, a second step carries those marks out, and PictureOf
 * reads the board back. The marks live in the cells themselves, so marking has to come before the
 * step that uses it. PictureOf leaves out empty rows at the bottom but keeps those at the top, so
 * an expected picture can be shorter than the one it started from.
 */
#include <algorithm>
#include <string_view>

#include <gmock/gmock.h>

#include "game/board/rules/gravity.h"
#include "game/board/rules/merge.h"
#include "game/board/rules/rearrange.h"
#include "support/board_picture.h"

namespace plinkora::game {
namespace {

using test::BoardOf;
using test::Picture;
using test::PictureOf;

// One row of a table-driven test. `what` goes into the trace, so a failure names its case, and
// `count` is compared with the return value of the marking function.
struct StepCase {
  std::string_view what;
  Picture before;
  Picture after;
  // The cells that the step marks, or the rows that its cubes rise.
  int count;
};

// The count includes the target: with three neighbours, three movers and one target make 4, and
// the target doubles once for each mover, 4 to 8 to 16 to 32. Two neighbours do not give two
// doublings in each case: three plain 4s in a corner end as 8, while 4a beside 4d and above a
// plain 4 ends as 16.
const StepCase kMergeSteps[] = {
    {"unequal and diagonal cubes stay, and lose their marks",
     {"2 4d . . .", "4a 2 . . ."},
     {"2 4 . . .", "4 2 . . ."},
     0},
    {"the shot cube is the target", {"4 . . . .", "4a . . . ."}, {". . . . .", "8a . . . ."}, 2},
    {"two neighbours double twice", {"4 2 . . .", "4a 4 . . ."}, {". 2 . . .", "16a . . . ."}, 3},
    {"three neighbours double three times",
     {"2 4 2 . .", "4 4a 4 . ."},
     {"2 . 2 . .", ". 32a . . ."},
     4},
    {"in a column the upper of two unmarked cubes wins",
     {"4 . . . .", "4 . . . ."},
     {"8a . . . ."},
     2},
    {"in a column the upper of two dropped cubes wins",
     {"4d . . . .", "4d . . . ."},
     {"8a . . . ."},
     2},
    {"in a column aimed outranks dropped",
     {"4d . . . .", "4a . . . ."},
     {". . . . .", "8a . . . ."},
     2},
    {"in a column dropped outranks unmarked",
     {"4 . . . .", "4d . . . ."},
     {". . . . .", "8a . . . ."},
     2},
    {"in a row a marked cube outranks an unmarked one", {"4 4d . 8 8a"}, {". 8a . . 16a"}, 4},
    {"in a row the left of two marked cubes wins", {"4d 4a . 8a 8a"}, {"8a . . 16a ."}, 4},
    {"a plain marking sets a target back to one level",
     {"4 4 . . .", "4 . . . ."},
     {"8a . . . ."},
     3},
    {"a marked neighbour adds a level to a marked target",
     {"4a 4d . . .", "4 . . . ."},
     {"16a . . . ."},
     3},
    {"a mover takes part in no second pair of its row", {"4 4 4 . ."}, {"8a . 4 . ."}, 2},
    {"a mover takes part in no second pair of its column",
     {"4 . . . .", "4 . . . .", "4 . . . ."},
     {"8a . . . .", ". . . . .", "4 . . . ."},
     2},
    {"two targets side by side wait", {"4 4 . . .", "4 4 . . ."}, {"8a 8a . . ."}, 4},
    {"a target turned mover takes its own movers with it",
     {"4 4a . . .", "4 . . . ."},
     {". 8a . . ."},
     3},
    {"a wild cube is wild no more", {"64 64aw . . ."}, {". 128a . . ."}, 2},
};

TEST(MergeTest, OneStepFollowsThePriorities) {
  for (const StepCase& each : kMergeSteps) {
    SCOPED_TRACE(each.what);
    Board board = BoardOf(each.before);
    // In the first case nothing merges and the loop below skips each cell, so the marks that
    // vanish from the picture must have been cleared by MarkMerges itself.
    EXPECT_EQ(MarkMerges(board), each.count);
    for (CubeMessage& cell : board.cells()) {
      if (cell.ComposeValue == ComposeRole::None) continue;
      // The role is read before the calls below, which work on the same cell. Movers are released
      // without growing, so their value is gone and just the target carries the doubled one.
      const bool keep = cell.ComposeValue == ComposeRole::Target;
      if (keep) GrowTarget(cell);
      ReleaseMergedCell(cell, keep);
    }
    EXPECT_EQ(PictureOf(board), each.after);
  }
}

// At takes the column first and then the row, with row 0 at the top. The target stands at (1, 1),
// so the cube above it at (1, 0) slides down and the one to its left at (0, 1) slides right.
TEST(MergeTest, MoversSlideTowardTheirTarget) {
  Board board = BoardOf({"2 4 2 . .", "4 4a 4 . .", ". 4 . . ."});
  MarkMerges(board);
  EXPECT_EQ(board.At(1, 0).ComposeValue, ComposeRole::SlideDown);
  EXPECT_EQ(board.At(1, 2).ComposeValue, ComposeRole::SlideUp);
  EXPECT_EQ(board.At(0, 1).ComposeValue, ComposeRole::SlideRight);
  EXPECT_EQ(board.At(2, 1).ComposeValue, ComposeRole::SlideLeft);
}

// The count adds up the rows risen by all cubes: in the third case the 4 passes one gap and the 8
// passes two, which makes 3. A cube that rises gains the mark d and keeps what it had, so 8c
// becomes 8dc. In the last case 2w does not move, yet loses its w because a cube in another column
// rose.
const StepCase kGravitySteps[] = {
    {"with no gap even a wild mark stays",
     {"2w 4 . . .", "8 . . . ."},
     {"2w 4 . . .", "8 . . . ."},
     0},
    {"cubes rise together, with their marks and rewards",
     {". 2 . . .", "4a . . . .", "8c . . . ."},
     {"4ad 2 . . .", "8dc . . . ."},
     2},
    {"each cube rises by the gaps above it",
     {"2 . . . .", ". . . . .", "4 . . . .", ". . . . .", "8 . . . ."},
     {"2 . . . .", "4d . . . .", "8d . . . ."},
     3},
    {"any rise ends every wild mark", {"2w . . . .", ". . . . 4w"}, {"2 . . . 4d"}, 1},
};

// Two boards are built from the same picture because CloseGaps is checked from an untouched board,
// not from one that MarkRises has already marked.
TEST(GravityTest, CubesRiseToCloseTheGaps) {
  for (const StepCase& each : kGravitySteps) {
    SCOPED_TRACE(each.what);
    Board marked = BoardOf(each.before);
    EXPECT_EQ(MarkRises(marked), each.count);
    Board board = BoardOf(each.before);
    CloseGaps(board);
    EXPECT_EQ(PictureOf(board), each.after);
  }
}

// Column 1 holds 4 above 8 and answers with the lower cube, 8. Column 2 is empty, so the 4 to its
// left in the top row is taken before the 16 to its right. Column 0 has no left side and takes the
// 4 on its right. A null result is turned into "none" for the comparison.
TEST(BoardTest, AWildShotLooksUpItsColumnThenBesideIt) {
  const auto match = [](const Picture& picture, int column) {
    const Board board = BoardOf(picture);
    const CubeMessage* cube = board.WildMatch(column);
    return cube ? cube->Value : "none";
  };
  EXPECT_EQ(match({"2 4 . . .", ". 8 . . ."}, 1), "8");
  EXPECT_EQ(match({"2 4 . 16 .", ". 8 . . ."}, 2), "4");
  EXPECT_EQ(match({". 4 . . ."}, 0), "4");
  EXPECT_EQ(match({". . . 16 ."}, 2), "none");
}

// Carries out the marks on an empty board of the same size. A cube left without IsChange would be
// missing from the picture, and two cubes sent to one place would overwrite each other, so either
// mistake shows in the result.
Picture Rearranged(const Picture& picture, const std::vector<CubePos>& shuffled) {
  Board marked = BoardOf(picture);
  MarkRearrange(marked, shuffled);
  Board after(marked.columns(), marked.rows());
  for (const CubeMessage& cube : marked.cells()) {
    if (cube.IsChange) after.At(cube.ChangePosX, cube.ChangePosY).SetCubeData(cube);
  }
  return PictureOf(after);
}

TEST(RearrangeTest, APartnerGoesLeftRightUpOrDownInThatOrder) {
  // The first 4 is sent to column 2 and its partner takes column 1 on the left. The 8 that was due
  // there gets column 4, the partner's own place, so the two have in effect changed places. In the
  // second call the 8 in column 2 finds column 1 held by the pair of 4s, so its partner goes
  // right, to column 3.
  EXPECT_EQ(Rearranged({"4 2 8 16 4"}, {{2, 0}, {0, 0}, {1, 0}, {3, 0}, {4, 0}}),
            Picture({"2 4 4 16 8"}));
  // Each level is paired once, and a pair's places are not given away again.
  EXPECT_EQ(Rearranged({"4 8 4 8 4"}, {{0, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 0}}),
            Picture({"4 4 8 8 4"}));
}

TEST(RearrangeTest, EveryShuffleKeepsTheCubesAndJoinsThePair) {
  const Picture column{"4 . . . .", "8 . . . .", "4 . . . .", "2 . . . ."};
  // next_permutation visits all 24 orders only if it starts from the ascending one, so the cells
  // must come sorted by y. Comparing y alone is enough because the cubes share column 0. The loop
  // tests before it permutes, so the starting order is covered too.
  std::vector<CubePos> shuffled = OccupiedCells(BoardOf(column));
  do {
    const Picture after = Rearranged(column, shuffled);
    // Equal contents in any order show that no cube was lost or doubled. With one cube to a row,
    // two equal neighbouring rows mean that the two 4s touch.
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(column));
    EXPECT_NE(std::ranges::adjacent_find(after), after.end());
  } while (std::ranges::next_permutation(shuffled, {}, &CubePos::y).found);
}

}  // namespace
}  // namespace plinkora::game
