/*
 * Drags scroll views by the pointer and checks which page or child a pager picks, what it reports
 * and where the content comes to rest. PlaceView builds a view that carries the pager under test,
 * DragTo moves its content while holding on, and LetGo releases at the spot DragTo remembered and
 * waits for the content to settle. LetGo therefore belongs after a DragTo.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/ui/lists/u_page_fix_list.h"
#include "framework/ui/lists/u_page_list.h"
#include "framework/ui/lists/u_scroll_rect_center.h"
#include "framework_ui_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;

class PagingTest : public FrameworkUiTest {
 protected:
  // A view whose origin is its left edge, as the content's is.
  template <class Pager>
  Pager& PlaceView(int width, std::string_view pager, int children = 0) {
    std::string cards;
    for (int card = 0; card < children; ++card) {
      // The comma goes before every card but the first, because JSON allows none after the last.
      cards += fmt::format(R"({}{{"name": "Card{}"}})", card > 0 ? "," : "", card);
    }
    view_ = &Place(fmt::format(R"({{"name": "View", "size": [{}, 300], "pivot": [0, 0.5],
      "anchor": "left", "components": {{
        "ScrollView": {{"content": "Content", "horizontal": true, "vertical": false}}, {}}},
      "children": [{{"name": "Content", "anchor": "left", "pivot": [0, 0.5], "size": [2000, 300],
                     "children": [{}]}}]}})",
                               width, pager, cards));
    return view_->Get<Pager>();
  }

  float x() { return view_->At("Content").anchoredPosition().x; }
  // Takes hold of the content and moves it there, without letting go.
  void DragTo(float target) {
    const Vec2 grip = CenterOf(*view_) + Vec2(20.f, 0.f);
    host().Press(CenterOf(*view_));
    host().MovePointer(grip);
    // The distance is worked out after the first move of 20, so whatever that move did to the
    // content is already counted. With the content at -500 and a target of -450, the pointer goes
    // on by 50.
    pointer_ = grip + Vec2(target - x(), 0.f);
    host().MovePointer(pointer_);
  }
  void LetGo() {
    host().Release(pointer_);
    Wait(2.0);
  }

 private:
  Node* view_ = nullptr;
  Vec2 pointer_;
};

TEST_F(PagingTest, APageListTurnsOnlyOnTheWayBackAndSnaps) {
  // Pages count from 1, and page 3 rests at -1000. Dragging it back by 401 to -599 turns to page
  // 2, while 400 to -600 does not. Dragging page 2 forward to -1020, past the rest of page 3,
  // still snaps back to page 2.
  const struct {
    int from;
    float draggedTo;
    int page;
  } kCases[] = {{2, -450, 2}, {2, -80, 1}, {2, -1020, 2}, {4, -700, 2}, {3, -599, 2}, {3, -600, 3}};
  auto& list = PlaceView<UPageList>(500, R"("UPageList": {"childCount": 4, "childWidth": 500})");
  int reported = 0;
  list.pageChanged.Subscribe(list, [&](int page) { reported = page; });

  for (const auto& each : kCases) {
    SCOPED_TRACE(each.draggedTo);
    list.PageTo(each.from);
    DragTo(each.draggedTo);
    // Read before the release, so a turn has to be reported while the drag is still going on.
    // Where no page turns, the value is the one left by PageTo.
    EXPECT_EQ(reported, each.page);
    LetGo();
    EXPECT_EQ(x(), 500.f * static_cast<float>(1 - each.page));
  }

  list.PageTo(5);
  EXPECT_EQ(list.curPage(), 3);
  list.afterWidth = 50;
  DragTo(-20.f);
  EXPECT_EQ(list.curPage(), 1);
}

TEST_F(PagingTest, AFixedListPicksAPageByDirectionAndSensitivity) {
  // Pages count from 0 and draggedTo is a share of the 800 between the first page and the last.
  // 0.35 is -280: from page 3 that leads to page 0, while from page 1 it stays at sensitivity 0
  // and goes on to page 2 at sensitivity 1.
  const struct {
    int from;
    float draggedTo;
    float sensitivity;
    int page;
  } kCases[] = {{3, 0.35f, 0, 0}, {3, 0.6f, 0, 2},  {1, 0.35f, 0, 1},
                {1, 0.35f, 1, 2}, {0, 0.05f, 0, 1}, {2, 0.9f, 9, 4}};
  auto& list = PlaceView<UPageFixList>(
      200, R"("UPageFixList": {"content": "Content", "child": 5, "pageWidth": 200})");
  std::vector<int> reported;
  list.OnPageChanged.Subscribe(list, [&](int page) { reported.push_back(page); });

  for (const auto& each : kCases) {
    SCOPED_TRACE(each.draggedTo);
    list.sensitivity = each.sensitivity;
    list.PageTo(each.from);
    DragTo(-800.f * each.draggedTo);
    LetGo();
    EXPECT_FLOAT_EQ(x(), -200.f * static_cast<float>(each.page));
  }
  list.PageTo(5);
  list.PageTo(-1);
  // Only changes are reported. The third case adds just the 1 of its PageTo, the fourth starts on
  // page 1 already and adds just the 2, and the calls with 5 and -1 add nothing.
  EXPECT_THAT(reported, ElementsAre(3, 0, 3, 2, 1, 2, 0, 1, 2, 4));
}

TEST_F(PagingTest, TheNearestChildGlidesToTheMiddle) {
  auto& centring =
      PlaceView<UScrollRectCenter>(720, R"("UScrollRectCenter": {"cellSize": 200, "gap": 20})", 4);
  std::vector<std::string> centred;
  centring.onCenter.Subscribe(centring, [&](Node& card) { centred.push_back(card.name()); });

  // Cards are 220 apart and the view's middle is at 360, so card k is centred at 260 - 220k. From
  // -150 the nearest rest is -180, Card2. 150 is 110 away from both 260 and 40, and the tie goes
  // to Card0. -900 is beyond the last card, which rests at -400.
  for (const auto& [draggedTo, rest] :
       {std::pair(-150.f, -180.f), {150.f, 260.f}, {-900.f, -400.f}}) {
    DragTo(draggedTo);
    LetGo();
    EXPECT_NEAR(x(), rest, 0.01f);
  }
  EXPECT_THAT(centred, ElementsAre("Card2", "Card0", "Card3"));
}

TEST_F(PagingTest, DegenerateSettingsAreHarmless) {
  for (const char* pager : {
           R"("UPageList": {"childCount": 3, "childWidth": 0})",
           R"("UPageFixList": {"content": "Content", "child": 1, "pageWidth": 200})",
           R"("UPageFixList": {"content": "Content", "child": 0, "pageWidth": 200})",
           R"("UScrollRectCenter": {"cellSize": 200})",
       }) {
    SCOPED_TRACE(pager);
    auto& view = PlaceView<ScrollView>(200, pager);
    // Starting away from 0 gives the drag a distance to cover. The check at the end would also
    // fail on a NaN from dividing by a zero width or count.
    view.content().SetAnchoredPosition({-300.f, 0.f});
    DragTo(0.f);
    LetGo();
    EXPECT_NEAR(x(), 0.f, 0.01f);
  }

  Node& alone = Place(R"({"name": "Alone", "size": 900,
                          "components": {"HitArea": {}, "UScrollRectCenter": {}}})");
  Drag(CenterOf(alone), {});
  EXPECT_TRUE(Logged("CenterOnChild: No ScrollRect"));
}

}  // namespace
}  // namespace plinkora::framework
