/*
 * Checks where row, column and grid layouts put their children and how a size fitter adapts the
 * group. The first test compares a table of expected sizes and centres, calling for a layout pass
 * directly. The second lets frames run, to show that a nested change settles within one and that
 * later frames change nothing.
 */
#include "platform/ui/layout.h"

#include <vector>

#include <fmt/format.h>

#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using LayoutTest = test::EngineTest;

struct LayoutCase {
  // A piece of JSON that is pasted between the braces of the group's components.
  const char* components;
  Vec2 size;
  // World centres of A, B and C. In the first row they take 100 + 60 + 20 plus two gaps of 10,
  // which is 200, so A starts at -100 and has its centre at -50.
  std::vector<Vec2> centers;
};

// The children are 100x40, one that is hidden, 60x80 and 20x20.
const LayoutCase kCases[] = {
    {R"("RowLayout": {"spacing": 10})", {400, 200}, {{-50, 0}, {40, 0}, {90, 0}}},
    {R"("RowLayout": {"align": [0, 1], "padding": [5, 0, 0, 10]})",
     {400, 200},
     {{-145, 70}, {-65, 50}, {-25, 80}}},
    {R"("ColumnLayout": {"spacing": 10, "padding": 20}, "SizeFitter": {"height": true})",
     {400, 200},
     {{0, 60}, {0, -10}, {0, -70}}},
    {R"("ColumnLayout": {"align": [1, 0]}, "SizeFitter": {"width": true})",
     {100, 200},
     {{0, 20}, {20, -40}, {40, -90}}},
    {R"("GridLayout": {"cellSize": 50, "spacing": [10, 20], "columns": 2},
        "SizeFitter": {"width": true, "height": true})",
     {110, 120},
     {{-30, 35}, {30, 35}, {-30, -35}}},
    {R"("GridLayout": {"cellSize": [200, 50]})", {400, 200}, {{-100, 75}, {100, 75}, {-100, 25}}},
};

TEST_F(LayoutTest, PlacesActiveChildrenWhateverTheirAnchorsAndPivots) {
  for (const LayoutCase& each : kCases) {
    SCOPED_TRACE(each.components);
    // Doubled braces come out as single ones; the lone pair inside them takes the components.
    // Hidden is far larger than the rest, so counting it by mistake would shift the others.
    Node& group = Build(fmt::format(R"({{"name": "Group", "size": [400, 200], "components": {{{}}},
      "children": [{{"name": "A", "size": [100, 40], "anchor": "top-left"}},
                   {{"name": "Hidden", "size": 500, "active": false}},
                   {{"name": "B", "size": [60, 80], "pivot": [0, 1]}},
                   {{"name": "C", "size": 20}}]}})",
                                    each.components));
    UpdateLayouts();

    std::vector<Vec2> centers;
    for (const char* name : {"A", "B", "C"}) centers.push_back(group.At(name).WorldRect().center());
    EXPECT_EQ(group.size(), each.size);
    EXPECT_EQ(centers, each.centers);
  }
}

TEST_F(LayoutTest, ANestedChangeSettlesInOneFrameAndThenNothingIsTouched) {
  // Fractions such as 3.3 have no exact binary form, so a layout that compared carelessly could go
  // on correcting itself in every frame.
  Node& list = Build(R"({"name": "List", "size": [300, 0], "position": [0.1, 0.3],
    "components": {"ColumnLayout": {"spacing": 3.3}, "SizeFitter": {"height": true}},
    "children": [
      {"name": "Text", "size": [300, 0],
       "components": {"Text": {"text": "Short", "wrap": true}, "SizeFitter": {"height": true}}},
      {"name": "Footer", "size": 50}]})");
  Step();
  const float oneLine = list.At("Text").size().y;

  list.At<Text>("Text").SetText("A text that is far too long for one line of this width");
  Step();
  EXPECT_GT(list.At("Text").size().y, 2 * oneLine);
  // The footer's 50 and one gap of 3.3 are added to the text's new height, all within the same
  // frame.
  EXPECT_NEAR(list.size().y, list.At("Text").size().y + 53.3f, 0.01f);
  EXPECT_NEAR(list.At("Footer").WorldRect().y, list.WorldRect().y, 0.01f);

  const uint64_t revision = World::Instance().revision();
  Step(3);
  EXPECT_EQ(World::Instance().revision(), revision);

  list.At("Text").Destroy();
  Step();
  // With one child left there is no gap to add.
  EXPECT_EQ(list.size().y, 50.f);
}

}  // namespace
}  // namespace plinkora
