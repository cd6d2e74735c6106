/*
 * Plays taps, presses, drags and focus changes against the UI listeners and compares the events
 * that come out with expected lists. Hear subscribes to an event and turns its arguments into one
 * string in heard_; TakeHeard hands that list over and empties it, so an expectation covers what
 * came since the previous call. Order within a list is the order of the events. Timings are
 * counted in frames, so a step added between two taps can change the outcome.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/ui/listeners/click_listeners.h"
#include "framework/ui/listeners/press_listeners.h"
#include "framework/ui/listeners/u_drag_listener.h"
#include "framework/ui/listeners/u_value_listener.h"
#include "framework/ui/ui_util.h"
#include "framework_ui_test.h"
#include "platform/scene/world.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListenersTest : public FrameworkUiTest {
 protected:
  void SetUp() override {
    FrameworkUiTest::SetUp();
    pad_ = &Place(R"({"name": "Pad", "size": 100, "components": {"Image": {}}})");
  }

  Node& pad() { return *pad_; }
  template <class... Args>
  void Hear(Event<Args...>& event, std::string name) {
    // A left fold appends the described arguments to the name in order: a node and a 1 under the
    // name press become "press Pad 1", and an event without arguments leaves the bare name. The
    // name is captured by value because the callback outlives this call.
    event.Subscribe(
        canvas(), [this, name](Args... args) { heard_.push_back((name + ... + Describe(args))); });
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }
  // The release comes that many frames after the previous one.
  void TapAfter(int frames) {
    // Two frames are taken off for the tap itself, so 2 is the smallest gap that can be asked for.
    Step(frames - 2);
    Tap(pad());
  }

 private:
  static std::string Describe(Node& node) { return " " + node.name(); }
  static std::string Describe(const PointerEvent& event) { return Describe(*event.dragged); }
  static std::string Describe(Vec2 value) { return Describe(value.x) + Describe(value.y); }
  static std::string Describe(const auto& value) { return fmt::format(" {}", value); }

  Node* pad_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(ListenersTest, AButtonIgnoresClicksWithinItsGapInRealTime) {
  auto& button = UButtonListener::Get(pad(), 7);
  EXPECT_EQ(&UButtonListener::Get(button), &button);
  Hear(button.onClick, "click");
  Hear(button.onIntClick, "int");
  Hear(UButtonListener::onEachButtonClick(), "each");
  // Game time stands still from here, so the gap can run out only if it is measured in real time.
  Clock::Instance().SetTimeScale(0.f);

  Tap(pad());
  EXPECT_THAT(TakeHeard(), ElementsAre("int 7", "click", "each"));
  // 18 frames after the accepted click is still inside the gap. The next tap comes 20 frames after
  // the accepted one and is heard again, through three events.
  TapAfter(18);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // The ignored click has not prolonged the gap.
  TapAfter(2);
  EXPECT_EQ(TakeHeard().size(), 3u);
}

TEST_F(ListenersTest, AClickListenerReportsSingleClicksUntilDoubleClicksAreWanted) {
  auto& listener = UClickListener::Get(pad());
  Hear(listener.onClick, "click");
  Hear(listener.onSingleClick, "single");
  Hear(UClickListener::onEachClick(), "each");
  Tap(pad());
  // With no subscriber for double clicks, a tap 10 frames after the first reports nothing. The one
  // 30 frames later is heard, but without "each", since the listener has left the shared event by
  // then.
  TapAfter(10);
  listener.UseGlogalEvent(false);
  TapAfter(30);
  EXPECT_THAT(TakeHeard(), ElementsAre("click Pad -1", "single", "each", "click Pad -1", "single"));

  Hear(listener.onDoubleClick, "double");
  // Each gap is counted from the tap before, whatever became of that tap. 12 frames still make a
  // double click and 13 do not, and a tap 5 frames after a double does not pair with it. Now that
  // double clicks are wanted, neither "click" nor "single" may turn up.
  const std::pair<int, bool> kGapsAndDoubles[] = {{60, false}, {9, true},   {5, false}, {15, false},
                                                  {12, true},  {30, false}, {13, false}};
  for (const auto& [frames, isDouble] : kGapsAndDoubles) {
    TapAfter(frames);
    EXPECT_EQ(TakeHeard(), std::vector<std::string>(isDouble ? 1 : 0, "double Pad -1")) << frames;
  }
}

TEST_F(ListenersTest, AHastyPressIsIgnoredButItsReleaseIsNot) {
  UIUtil::AddRaycastTarget(pad());
  auto& listener = UDownUpListener::Get(pad(), 3);
  Hear(listener.onDown, "down");
  Hear(listener.onUp, "up");
  Tap(pad());
  // The second down comes too soon and is dropped, yet its up still arrives, so a subscriber has
  // to cope with an up that has no down of its own.
  Tap(pad());
  EXPECT_THAT(TakeHeard(), ElementsAre("down Pad 3", "up Pad 3", "up Pad 3"));
}

class PressListenerTest : public ListenersTest {
 protected:
  void SetUp() override {
    ListenersTest::SetUp();
    UIUtil::AddRaycastTarget(pad());
    auto& listener = UPressListener::Get(pad(), 10, 30);
    // This second call must not bring a repeat on each frame: presses are still expected at frames
    // 30, 40 and 50.
    UPressListener::Get(pad(), 1, 1);
    Hear(listener.onPress, "press");
    Hear(listener.onClick, "click");
    Step();
    // The pointer stays down when the set-up ends, so a test starts in the middle of a press and
    // decides how it ends.
    host().Press(CenterOf(pad()));
  }
};

TEST_F(PressListenerTest, RepeatsAfterItsDelayAndClicksBeforeIt) {
  std::vector<int> frames;
  for (int frame = 2; frame <= 55; ++frame) {
    Step();
    if (!TakeHeard().empty()) frames.push_back(frame);
  }
  EXPECT_THAT(frames, ElementsAre(30, 40, 50));
  // Letting go once the repeats have begun brings one more press and no click, and the next 30
  // frames add nothing to it.
  host().Release(CenterOf(pad()));
  Step(30);
  EXPECT_THAT(TakeHeard(), ElementsAre("press Pad 1"));

  host().Press(CenterOf(pad()));
  Step(19);
  host().Release(CenterOf(pad()));
  EXPECT_THAT(TakeHeard(), ElementsAre("click Pad 1"));
}

TEST_F(PressListenerTest, LosingTheFocusLetsGo) {
  World::Instance().NotifyFocus(false);
  Step(60);
  host().Release(CenterOf(pad()));
  EXPECT_THAT(TakeHeard(), ElementsAre("click Pad 1"));
}

TEST_F(PressListenerTest, BeingDestroyedLetsGo) {
  // The expected click names the pad, so it has to be raised while the dying node can still be
  // read.
  pad().Destroy();
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("click Pad 1"));
}

TEST_F(PressListenerTest, AReleaseMissedWhileHiddenDoesNotLeaveItRepeating) {
  pad().SetActive(false);
  host().Release(CenterOf(pad()));
  pad().SetActive(true);
  Step(60);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ListenersTest, ADragEndsWithADropOnItsTarget) {
  UIUtil::AddRaycastTarget(pad());
  Node& bin =
      Place(R"({"name": "Bin", "position": 200, "size": 99, "components": {"HitArea": {}}})");
  auto& listener = UDragListener::Get(pad());
  Hear(listener.onBegine, "begin");
  Hear(listener.onDrag, "drag");
  Hear(listener.onEnd, "end");
  Hear(UDragListener::Get(bin).onDrop, "drop");
  // Two moves give two drag events. The drop comes before the end, and it names the dragged pad
  // although the bin is what hears it.
  Drag(CenterOf(pad()), CenterOf(bin), 2);
  EXPECT_THAT(TakeHeard(), ElementsAre("begin Pad", "drag Pad", "drag Pad", "drop Pad", "end Pad"));
}

TEST_F(ListenersTest, AColliderHearsOnlyWhatTheUiDoesNotCover) {
  UIUtil::AddRaycastTarget(pad());
  // A collider of 4 scaled by 100 reaches 200 to each side and the pad reaches 50, so 150 from the
  // centre is bare box and 250 is outside both. The boxes overlap there, and the nearer one takes
  // the press.
  for (const auto& [name, depth] : {std::pair("Far", 9.f), {"Near", 1.f}}) {
    Node& box = Build(R"({"name": "Box", "scale": 100, "components": {"Collider": {"size": 4}}})");
    box.SetName(name);
    box.SetLocalZ(depth);
    Hear(UThreeDListener::Get(box, 5).onDown, "down");
    Hear(UThreeDListener::Get(box).onUp, "up");
  }
  const Vec2 covered = CenterOf(pad());
  const Vec2 bare = covered + Vec2(150.f, 0.f);
  const Vec2 outside = covered + Vec2(250.f, 0.f);

  // The up follows its down even when the pointer has left the box, but not when it is released
  // over the pad. A release over the box with no down on it stays silent.
  Drag(bare, outside);
  EXPECT_THAT(TakeHeard(), ElementsAre("down Near 5", "up Near 5"));
  Drag(bare, covered);
  EXPECT_THAT(TakeHeard(), ElementsAre("down Near 5"));
  Drag(covered, bare);
  Drag(outside, bare);
  EXPECT_THAT(TakeHeard(), IsEmpty());

  EXPECT_FALSE(Logged("Can Not Found Collier"));
  UThreeDListener::Get(pad());
  EXPECT_TRUE(Logged("Can Not Found Collier"));
}

TEST_F(ListenersTest, AValueListenerHearsTheFirstControlOfItsNode) {
  const auto listenTo = [this](std::string_view components) -> Node& {
    Node& node = Place(fmt::format(R"({{"name": "Control", "size": 200,
      "components": {{"Image": {{}}, "UValueListener": {{}}, {}}},
      "children": [{{"name": "Content", "size": [200, 400]}}]}})",
                                   components));
    auto& listener = UValueListener::Get(node);
    Hear(listener.boolChanged, "bool");
    Hear(listener.strChanged, "text");
    Hear(listener.floatChanged, "float");
    Hear(listener.vec2Changed, "pair");
    return node;
  };

  listenTo(R"("UInputField": {})").Get<InputField>().SetText("hi");
  // The Toggle is written first, yet the slider is the control that is heard, and a tap in its
  // middle sets 0.5.
  Tap(listenTo(R"("Toggle": {}, "USlider": {})"));
  Tap(listenTo(R"("Toggle": {})"));
  listenTo(R"("UDropdown": {"options": ["a", "b", "c"]})").Get<Dropdown>().SetValue(2);
  listenTo(R"("UScrollRect": {"content": "Content"})")
      .Get<ScrollView>()
      .SetVerticalNormalizedPosition(1.f);
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("text hi", "float 0.5", "bool true", "float 2", "pair 0 1"));
}

TEST_F(ListenersTest, WrappedTextsAreTagsThatTheEngineReads) {
  const std::string wrapped = UIUtil::WrapSizeAndColor("Hi", "ff0000", 40);
  EXPECT_EQ(wrapped, "<size=40><color=#ff0000>Hi</color></size>");
  auto& text = Place(R"({"name": "T", "components": {"Text": {"richText": true}}})").Get<Text>();
  text.SetText(wrapped);
  EXPECT_EQ(text.VisibleText(), "Hi");
}

}  // namespace
}  // namespace plinkora::framework
