/*
 * Sends presses, moves and releases through the input queue and checks which nodes hear of them,
 * and in what order. The listeners write into one shared log, each entry led by the node's name,
 * and TakeHeard empties it between checks. The tree puts a face inside a row inside a list. The
 * face takes the hit, and the event then goes up to the nearest node with an enabled handler.
 */
#include "platform/ui/event_system.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Heard = std::vector<std::string>;

class Listener : public Component {
 public:
  // Must be set before the first event, since Note doesn't check it. Listen does so right after
  // adding the component.
  Heard* heard = nullptr;

 protected:
  void Note(const std::string& what) { heard->push_back(node().name() + " " + what); }
};

class TapListener : public Listener, public PressHandler, public ClickHandler, public DropHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  // The dragged node is the one whose drag handler took the drag, not the one under the first
  // press.
  void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->name()); }
};

class DragListener : public Listener, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class EventSystemTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Row has no hit area of its own and is reached through Face, which fills it. Bin lies outside
    // the list, so a release there leaves the list altogether.
    root_ = &Build(R"({"name": "Root", "components": {"Canvas": {}}, "children": [
      {"name": "List", "size": 600, "components": {"HitArea": {}}, "children": [
        {"name": "Row", "size": [400, 100], "children": [
          {"name": "Face", "stretch": 0, "components": {"HitArea": {}}}]}]},
      {"name": "Bin", "position": [0, 500], "size": 100, "components": {"HitArea": {}}}]})");
    Listen<TapListener>("List/Row");
  }

  template <class T>
  T& Listen(std::string_view path) {
    T& listener = At(path).AddComponent<T>();
    listener.heard = &heard_;
    return listener;
  }
  Node& At(std::string_view path) { return root_->At(path); }
  Vec2 Row() { return CenterOf(At("List/Row")); }
  // Leaves the log empty, so the next check sees only what happened since.
  Heard TakeHeard() { return std::exchange(heard_, {}); }

 private:
  Node* root_ = nullptr;
  Heard heard_;
};

TEST_F(EventSystemTest, TwoTapsWithinOneFrameAreBothDelivered) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::Instance().QueuePointerDown(Row());
    Input::Instance().QueuePointerUp(Row());
  }
  Input::Instance().QueuePointerMove({0.f, 0.f});

  for (int tap = 0; tap < 2; ++tap) {
    // A frame takes one press or one release from the queue. Merging them would lose the first
    // tap, so two taps need four frames.
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Row down"));
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Row up", "Row click"));
  }
  // The move queued behind the taps still waits for its own frame.
  EXPECT_TRUE(Input::Instance().hasQueued());
}

TEST_F(EventSystemTest, EveryEnabledHandlerOfTheNearestNodeHearsEvenAfterOneThrows) {
  // This button sits between the listener from SetUp and the one added below, which hears the
  // click only if the exception is contained.
  At("List/Row").AddComponent<Button>().onClick.Subscribe(At("List"), [] {
    throw std::runtime_error("broken button");
  });
  Listen<TapListener>("List");
  Listen<TapListener>("List/Row");
  // A disabled handler doesn't count, so the search goes on from Face to Row. It stops there, and
  // the list hears nothing.
  Listen<TapListener>("List/Row/Face").SetEnabled(false);

  host().Tap(Row());
  EXPECT_THAT(TakeHeard(),
              ElementsAre("Row down", "Row down", "Row up", "Row up", "Row click", "Row click"));
  EXPECT_EQ(TakeCaughtExceptions(), 1);
}

TEST_F(EventSystemTest, AReleaseElsewhereIsNoClick) {
  Drag(Row(), CenterOf(At("Bin")));
  // The node that was pressed hears the release, wherever the pointer is by then.
  EXPECT_THAT(TakeHeard(), ElementsAre("Row down", "Row up"));
}

TEST_F(EventSystemTest, AWobbleClicksButADragTakesThePressAwayAndDrops) {
  Listen<DragListener>("List");
  Listen<TapListener>("Bin");

  // A move of about 7 units is still a tap.
  Drag(Row(), Row() + Vec2(5.f, 5.f));
  EXPECT_THAT(TakeHeard(), ElementsAre("Row down", "Row up", "Row click"));

  Drag(Row(), Row() + Vec2(100.f, 0.f), 1);
  // When the drag begins, the row gets its up early and no click follows. The drop comes before
  // the end of the drag, and it reaches the row because the pointer is still over it.
  EXPECT_THAT(TakeHeard(), ElementsAre("Row down", "Row up", "List begin", "List drag",
                                       "Row gets List", "List end"));

  Drag(Row(), CenterOf(At("Bin")), 1);
  EXPECT_THAT(TakeHeard(), testing::Contains("Bin gets List"));
}

TEST_F(EventSystemTest, ABlockedNodeSwallowsThePointer) {
  Listen<TapListener>("List");
  host().Press(Row());
  At("List/Row").SetInputBlocked(true);
  host().Release(Row());
  // The node was blocked during the press, so it still hears the release but gets no click.
  EXPECT_THAT(TakeHeard(), ElementsAre("Row down", "Row up"));

  host().Tap(Row());
  // The list behind the row stays silent too: a blocked node takes the pointer and does not pass
  // it on.
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(EventSystemTest, ANodeMayVanishInTheMiddleOfItsDrag) {
  Listen<DragListener>("List");
  // Kept in a variable because Row() looks up a node that is destroyed further down.
  const Vec2 start = Row();
  host().Press(start);
  host().MovePointer(start + Vec2(50.f, 0.f));
  At("List").DestroyNow();
  // Drops what was heard before the node vanished; only the events after that matter here.
  TakeHeard();
  host().MovePointer(start);
  host().Release(start);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(EventSystemTest, RaycastsFollowTheDrawingOrderMasksAndTransforms) {
  Build(R"({"name": "Over", "components": {"Canvas": {"sortingOrder": 1}}, "children": [
    {"name": "Lifted", "position": [0, -500], "size": 50,
     "components": {"HitArea": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 2}}},
    {"name": "Later", "position": [0, -500], "size": 50, "components": {"HitArea": {}}},
    {"name": "Decor", "stretch": 0, "components": {"Image": {}}},
    {"name": "Flat", "size": 900, "scale": 0, "components": {"HitArea": {}}},
    {"name": "Turned", "position": [340, 0], "size": [400, 10], "rotation": 90,
     "components": {"HitArea": {}}},
    {"name": "Window", "position": [-200, 500], "size": 50, "components": {"Mask": {}},
     "children": [{"name": "Clipped", "size": 200, "components": {"HitArea": {}}}]}]})");
  // The hits are listed from the front to the back. Turned really covers x from 335 to 345, so 320
  // misses it, though it would lie inside the unturned shape. The point at y 560 is within Clipped
  // but outside the mask, which ends at 525. Decor covers everything and is still no hit, since it
  // has no hit area.
  const std::pair<Vec2, Heard> kCases[] = {
      {{0.f, 0.f}, {"Face", "List"}}, {{0.f, -500.f}, {"Lifted", "Later"}},
      {{340.f, 150.f}, {"Turned"}},   {{320.f, 0.f}, {}},
      {{-200.f, 500.f}, {"Clipped"}}, {{-200.f, 560.f}, {}},
  };

  Screen::Instance().Resize(360, 640);
  Step();
  for (const auto& [world, expected] : kCases) {
    const Vec2 position = Screen::Instance().WorldToScreen(world);
    Heard names;
    for (Node* hit : EventSystem::Instance().RaycastAll(position)) names.push_back(hit->name());
    EXPECT_EQ(names, expected) << world.x << ", " << world.y;
    host().MovePointer(position);
    EXPECT_EQ(EventSystem::Instance().IsPointerOverUi(), !expected.empty());
  }
}

}  // namespace
}  // namespace plinkora
