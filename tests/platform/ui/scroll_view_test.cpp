/*
 * Drags, flings and wheels a tall content through a view and checks where it comes to rest. The
 * content is 2400 high in a view of 400, which leaves 2000 to scroll. After a movement the tests
 * wait for the revision to stand still before they check the final place.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

class ScrollViewTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    view_ = &Build(R"({"name": "Root", "components": {"Canvas": {}}, "children": [
      {"name": "View", "size": 400, "components": {"ScrollView": {"content": "Content"}},
       "children": [{"name": "Content", "anchor": "top", "pivot": [0.5, 1], "size": [400, 2400]}]}
    ]})")
                 .At<ScrollView>("View");
    Step();
  }

  ScrollView& view() { return *view_; }
  Vec2 middle() { return CenterOf(view_->node()); }
  // The content hangs from the view's top edge, so this is 0 at the start and 2000 at the far end.
  float scrolled() { return view_->content().anchoredPosition().y; }
  void ExpectComesToRest() {
    Wait(4.0);
    // Being slow is not enough: even a tiny movement left over would raise the revision.
    const uint64_t revision = World::Instance().revision();
    Step(10);
    EXPECT_EQ(World::Instance().revision(), revision);
  }

 private:
  ScrollView* view_ = nullptr;
};

TEST_F(ScrollViewTest, AFlingCoastsAndAHeldFingerDoesNot) {
  Drag(middle(), middle() + Vec2(40.f, 200.f));
  const float released = scrolled();
  EXPECT_NEAR(released, 200.f, 25.f);
  ExpectComesToRest();
  EXPECT_GT(scrolled(), released + 200.f);
  // The content is as wide as the view, so the sideways part of the drag has no effect.
  EXPECT_EQ(view().content().anchoredPosition().x, 0.f);

  host().Press(middle());
  for (const float y : {50.f, 100.f}) host().MovePointer(middle() + Vec2(0.f, y));
  // The finger rests long enough for its speed to be forgotten, so the release starts no fling.
  Wait(0.5);
  const float held = scrolled();
  host().Release(middle() + Vec2(0.f, 100.f));
  Wait(1.0);
  EXPECT_EQ(scrolled(), held);
}

TEST_F(ScrollViewTest, APullPastTheEndDependsOnTheMovement) {
  const auto pull = [this](ScrollMovement movement) {
    view().SetMovement(movement);
    Drag(middle(), middle() - Vec2(0.f, 200.f));
    // Read before the content settles, since an elastic pull springs back afterwards.
    const float released = scrolled();
    ExpectComesToRest();
    return released;
  };
  EXPECT_EQ(pull(ScrollMovement::Clamped), 0.f);
  EXPECT_NEAR(pull(ScrollMovement::Elastic), -80.f, 30.f);
  EXPECT_EQ(scrolled(), 0.f);
  // This comes last because the content stays where it was pulled, while the earlier pulls end at
  // 0 and leave a clean start for the next.
  pull(ScrollMovement::Unrestricted);
  EXPECT_LT(scrolled(), -200.f);
}

TEST_F(ScrollViewTest, AFlingIntoTheEndSettlesExactlyThere) {
  view().SetVerticalNormalizedPosition(0.2f);
  // The normalized position is 1 at the top and 0 at the bottom, hence (1 - 0.2) * 2000.
  EXPECT_FLOAT_EQ(scrolled(), 1600.f);
  Drag(middle(), middle() + Vec2(0.f, 300.f), 4);
  ExpectComesToRest();
  EXPECT_EQ(scrolled(), 2000.f);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndEachMoveIsReportedOnce) {
  std::vector<float> reported;
  view().onValueChanged.Subscribe(view(), [&](Vec2 position) { reported.push_back(position.y); });
  host().MovePointer(middle());
  // The content starts at the top, so 3 moves nothing. Then -100 reaches the bottom, -1 has no
  // room left and 100 goes back to the top, which makes two reports.
  for (const float notches : {3.f, -100.f, -1.f, 100.f}) {
    Input::Instance().QueueScroll({0.f, notches});
    Step(3);
  }
  EXPECT_EQ(reported, (std::vector{0.f, 1.f}));
}

TEST_F(ScrollViewTest, ContentThatShrinksBelowTheViewReturnsToItsPivotEdge) {
  view().SetVerticalNormalizedPosition(0.f);
  view().content().SetSize({400.f, 100.f});
  ExpectComesToRest();
  EXPECT_EQ(scrolled(), 0.f);
  // With nothing to scroll there is no range to divide by, and the position reads as zero.
  EXPECT_EQ(view().normalizedPosition(), Vec2());
}

}  // namespace
}  // namespace plinkora
