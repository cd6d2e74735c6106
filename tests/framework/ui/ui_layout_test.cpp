/*
 * Runs the same checks on a row, a column and two grids that show long lists through a small,
 * fixed set of item nodes. Init hands over a template, a count and a callback, and the callback
 * records which entry a node shows and the order of the bindings. The items appear in the next
 * frame, so a Step has to follow Init before they are looked at. ExpectRightEntries then works out
 * from the index alone where an entry must stand.
 */
#include "framework/ui/lists/ui_layout.h"

#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "framework_ui_test.h"
#include "platform/ui/input.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In a view of 350 by 250. Pitches that are not whole and paddings beyond a cell are the settings
// under which an index worked out from a position goes wrong.
struct ListCase {
  const char* name;
  const char* layout;
  // Indexes a Vec2: 0 scrolls along x and 1 along y.
  int axis;
  int perLine;
  // From one cell to the next, spacing included: 30 + 3.3 = 33.3 for the row.
  Vec2 pitch;
  Vec2 padding;
  // How many nodes are made, however many entries there are: the row has 12 for 7 entries and for
  // 100,001.
  int items;
  // Padding at both ends, seven cells and the gaps between them. For the row that is 50 + 7 * 33.3
  // - 3.3 + 5 = 284.8.
  Vec2 contentSizeForSeven;
  Vec2 positionAtIndexFive;
};

// GoogleTest prints the case through this, and the printed name becomes part of the test's name,
// so it has to be unique and free of spaces.
void PrintTo(const ListCase& each, std::ostream* out) { *out << each.name; }

const ListCase kLists[] = {
    {"Row",
     R"("UILayoutHorizontal": {"cellWidth": 30, "spacing": 3.3, "mPadding": [50, 0, 5, 0]})",
     0,
     1,
     {33.3f, 0},
     {50, 0},
     12,
     {284.8f, 80},
     {-166.5f, 0}},
    {"Column", R"("UILayoutVertical": {})", 1, 1, {0, 100}, {0, 0}, 4, {80, 700}, {0, 500}},
    {"Columns",
     R"("UILayoutHorizontalGrid": {})",
     0,
     2,
     {100, 100},
     {0, 0},
     10,
     {400, 200},
     {-200, 0}},
    {"Rows",
     R"("UILayoutVerticalGrid": {"cellWidth": 40, "cellHeight": 90, "spacing": 10,
                                         "mPadding": [60, 1, 2, 130]})",
     1,
     2,
     {50, 100},
     {60, 130},
     8,
     {152, 521},
     {0, 250}},
};

class UILayoutTest : public FrameworkUiTest, public testing::WithParamInterface<ListCase> {
 protected:
  void SetUp() override {
    FrameworkUiTest::SetUp();
    item_ = &Build(R"({"name": "Item", "size": 30})");
    view_ = &Build(fmt::format(R"({{"name": "View", "size": [350, 250], "pivot": [0.2, 0.9],
      "components": {{"ScrollView": {{"content": "Content"}}}},
      "children": [{{"name": "Content", "size": 80, "components": {{{}}}}}]}})",
                               GetParam().layout),
                   &canvas());
  }

  UILayout& list() { return view_->At<UILayout>("Content"); }
  Node& content() { return list().node(); }
  void Init(int count) {
    list().Init(item_, count, [this](Node& item, int index) {
      // A reused node overwrites its former entry, so the map holds what each node shows now.
      shown_[&item] = index;
      bound_.push_back(index);
    });
  }
  std::vector<int> TakeBound() { return std::exchange(bound_, {}); }

  // Each item stands in the cell of its entry, and each entry in view has an item.
  void ExpectRightEntries() {
    const ListCase& each = GetParam();
    ASSERT_EQ(content().childCount(), each.items);
    std::set<int> entries;
    for (const auto& item : content().children()) {
      const int index = shown_.at(item.get());
      EXPECT_TRUE(entries.insert(index).second) << index << " is shown twice";
      EXPECT_LT(index, list().dataCount());
      const int line = index / each.perLine;
      Vec2 cell = Vec2::Both(static_cast<float>(index % each.perLine));
      cell[each.axis] = static_cast<float>(line);
      EXPECT_EQ(item->anchoredPosition(), (each.pitch * cell + each.padding) * Vec2(1.f, -1.f));
    }

    // Distance from the first cell to the view's leading edge. A row at -166.5 gives 116.5, so the
    // first sample, 2 further in, falls into entry 3.
    const float scrolled =
        (content().anchoredPosition() * Vec2(-1.f, 1.f) - each.padding)[each.axis];
    for (float seen = 2.f; seen < view_->size()[each.axis] - 2.f; seen += 10.f) {
      const int line = static_cast<int>(std::floor((scrolled + seen) / each.pitch[each.axis]));
      const int index = line * each.perLine;
      if (index < 0 || index >= list().dataCount()) continue;
      EXPECT_TRUE(entries.contains(index)) << index << " is missing";
    }
  }

  Node* item_ = nullptr;
  Node* view_ = nullptr;

 private:
  std::map<const Node*, int> shown_;
  std::vector<int> bound_;
};

INSTANTIATE_TEST_SUITE_P(, UILayoutTest, testing::ValuesIn(kLists),
                         testing::PrintToStringParamName());

TEST_P(UILayoutTest, SizesItsContentAndMovesToAnIndex) {
  Init(7);
  EXPECT_EQ(content().childCount(), 0);
  Step();
  EXPECT_EQ(content().childCount(), GetParam().items);
  EXPECT_NEAR((content().size() - GetParam().contentSizeForSeven).Length(), 0.f, 0.01f);

  list().MoveToIndex(5);
  EXPECT_EQ(content().anchoredPosition(), GetParam().positionAtIndexFive);
}

TEST_P(UILayoutTest, AHundredThousandEntriesAlwaysShowTheRightOnes) {
  // An odd count leaves the last line of a two-wide grid half filled.
  constexpr int kEntries = 100'001;
  Init(kEntries);
  Step();
  const std::vector<Node*> items = content().ListChildren();
  const Vec2 middle = CenterOf(*view_);

  for (const int start : {0, 60'000, kEntries - 1, 31}) {
    SCOPED_TRACE(start);
    list().MoveToIndex(start);
    ExpectRightEntries();
    for (const float way : {300.f, -300.f}) {
      // Moving along both axes at once lets the same drag scroll rows and columns. The frames
      // after it are checked one by one, because the content may go on moving once the pointer is
      // released.
      Drag(middle, middle + Vec2(-way, way), 3);
      for (int frame = 0; frame < 30; ++frame) {
        Step();
        ExpectRightEntries();
      }
    }
    // The drag left the pointer elsewhere, and the wheel should act on this view.
    host().MovePointer(middle);
    Input::Instance().QueueScroll({0.f, -40.f});
    Step();
    ExpectRightEntries();
  }
  EXPECT_EQ(content().ListChildren(), items);
}

TEST_P(UILayoutTest, AShortListBindsOnlyItsOwnEntries) {
  Init(3);
  Step();
  // The first fill makes more calls than there are entries, 15 for the row. Later refreshes bind
  // just the three entries, and moving beyond the end does the same.
  EXPECT_EQ(std::ssize(TakeBound()), GetParam().items + 3);

  list().Refresh();
  EXPECT_THAT(TakeBound(), ElementsAre(0, 1, 2));
  list().MoveToIndex(50);
  EXPECT_THAT(TakeBound(), ElementsAre(0, 1, 2));
  list().SetDataCount(0);
  list().Refresh();
  Wait(1.0);
  EXPECT_THAT(TakeBound(), IsEmpty());
}

TEST_P(UILayoutTest, ANewTemplateKeepsThePlaceAndANewCountGoesBackToTheStart) {
  Init(1000);
  Step();
  list().MoveToIndex(500);
  list().SetItemRenderer(&Build(R"({"name": "Other"})"));
  Step();
  EXPECT_EQ(content().Child(0).name(), "Other");
  ExpectRightEntries();

  // Drops the indices bound for the list of 1000, which would fail the check for the new list of
  // 20.
  TakeBound();
  Init(20);
  Step();
  EXPECT_THAT(TakeBound(), testing::Each(testing::Lt(20)));
  EXPECT_EQ(content().anchoredPosition(), Vec2());
  ExpectRightEntries();

  list().Clear();
  Step();
  EXPECT_EQ(content().childCount(), 0);
  EXPECT_EQ(list().dataCount(), 0);
}

}  // namespace
}  // namespace plinkora::framework
