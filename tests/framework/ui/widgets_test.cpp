/*
 * Tries out a range of small widgets: toggles and their group, adapters to the screen, a sprite
 * animation, numbers made of sprites, an input field and translated labels. A widget is built from
 * a template, driven by taps, frames or direct calls, and judged by the state of its nodes and the
 * callbacks it made. Several tests first set shared application state such as the screen size, the
 * full-screen flag or the language table, and that has to happen before the widget which depends
 * on it is placed or given its text.
 */
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/content/locale/language_manager.h"
#include "framework/content/transform_hub.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/ui/widgets/standard_controls.h"
#include "framework/ui/widgets/u_sprite_animation_step.h"
#include "framework/ui/widgets/u_sprite_renderer_text.h"
#include "framework/ui/widgets/u_text.h"
#include "framework/ui/widgets/u_toggle.h"
#include "framework_ui_test.h"
#include "platform/ui/canvas.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using WidgetsTest = FrameworkUiTest;

// The width doubles as a mark: an image takes the size of its sprite, so the node's width tells
// which one is showing.
SpriteRef SpriteOfWidth(int width) {
  return Sprite::FromSvg(std::to_string(width),
                         fmt::format(R"(<svg width="{}" height="9"/>)", width));
}

class ToggleTest : public FrameworkUiTest {
 protected:
  // Three toggles, after a sibling that is none.
  void PlaceToggles(std::string_view parentComponents) {
    tabs_ = &Place(fmt::format(R"({{"name": "Tabs", "components": {{{}}}, "children": [
      {{"name": "Title"}},
      {{"name": "Tab{{i}}", "repeat": 3, "step": [100, 0], "size": 80, "active": false,
        "components": {{"UImage": {{}}, "UToggle": {{}}}},
        "children": [{{"name": "Background"}}, {{"name": "Foreground"}}]}}]}})",
                               parentComponents));
    // The second Init passes no callback and must leave the first in place, as the reports of
    // toggles without a group show.
    for (int index = 0; index < 3; ++index) Tab(index).Init(Record()).Init(nullptr);
  }

  // Child 0 is the title, so the toggles start at child 1. That is also why the first toggle is
  // reported as 1.
  UToggle& Tab(int index) { return tabs_->Child(index + 1).Get<UToggle>(); }
  OnToggleClick Record() {
    return [this](int index, bool on) { reports_.emplace_back(index, on); };
  }
  // Draws the toggles as text, X for lit, and checks on the way that exactly one of the two
  // backgrounds is active in each.
  std::string Look() {
    std::string look;
    for (int index = 0; index < 3; ++index) {
      const bool lit = Tab(index).node().At("Foreground").activeSelf();
      EXPECT_NE(Tab(index).node().At("Background").activeSelf(), lit);
      look += lit ? 'X' : '.';
    }
    return look;
  }

  Node* tabs_ = nullptr;
  std::vector<std::pair<int, bool>> reports_;
};

TEST_F(ToggleTest, AloneItShowsAndReportsClicksAndWhatIsSet) {
  PlaceToggles("");
  Tap(Tab(0).node());
  // The second argument decides whether the change is reported: toggle 2 turns up in the reports
  // and toggle 3 does not, although both light up.
  Tab(1).Set(true, true);
  Tab(2).Set(true, false);
  EXPECT_EQ(Look(), "XXX");
  EXPECT_TRUE(Tab(1).isOn());

  Wait(0.5);
  Tap(Tab(0).node());
  EXPECT_EQ(Look(), ".XX");
  EXPECT_THAT(reports_, ElementsAre(Pair(1, true), Pair(2, true), Pair(1, false)));
}

TEST_F(ToggleTest, InAMenuAClickClearsTheOthersAndWaitsToBeShown) {
  PlaceToggles(R"("UToggleGroup": {})");
  auto& group = tabs_->Get<UToggleGroup>().Init(ToggleGroupType::Menu, Record()).SelectFirst();
  EXPECT_EQ(Look(), "X..");
  EXPECT_THAT(reports_, IsEmpty());

  // In a menu a click reports the toggle and clears the group, but lights nothing until NotifyOn
  // is called. NotifyOn counts toggles from 0, so its 2 is the toggle reported as 3. It reports
  // once more because of the true, while SelectFirst and NotifyOff stay silent.
  Tap(Tab(2).node());
  EXPECT_EQ(Look(), "...");
  group.NotifyOn(2, true);
  EXPECT_EQ(Look(), "..X");
  Tab(1).Set(true, true);
  EXPECT_EQ(Look(), ".X.");
  group.NotifyOff(1);
  EXPECT_EQ(Look(), "...");
  EXPECT_THAT(reports_, ElementsAre(Pair(3, true), Pair(3, true), Pair(2, true)));
}

TEST_F(WidgetsTest, AControlHearsOfShowingHidingAndItsEnd) {
  struct Probe : UControl {
    // Writes "early" if the call comes before the node's own state has changed. DestroyNow is
    // expected to bring the dispose without another hide.
    void OnShow() override { *log += node().activeSelf() ? "show " : "early "; }
    void OnHide() override { *log += node().activeSelf() ? "early " : "hide "; }
    void OnDispose() override { *log += "dispose"; }
    std::string* log = nullptr;
  };
  std::string log;
  auto& probe = Node::Create("Probe").AddComponent<Probe>();
  // The pointer is null until here, so no callback may come while the component is being added.
  probe.log = &log;
  probe.SetActive(false);
  probe.SetActive(true);
  probe.node().DestroyNow();
  EXPECT_EQ(log, "hide show dispose");
}

TEST_F(WidgetsTest, TheScalerFollowsOneAxisOfTheMainCanvas) {
  Screen::Instance().Resize(1080, 1280);
  TransformHub::Instance().mainCanvas = canvas().Get<Canvas>();
  const Node& wide = Place(R"({"name": "W", "scale": 2, "components": {"U2DAdapterScaler": {}}})");
  const Node& high =
      Place(R"({"name": "H", "scale": 2, "components": {"U2DAdapterScaler": {"mode": "Height"}}})");
  // A single axis is scaled and the other keeps its 2: x becomes 2 * 0.75 = 1.5 by default, y
  // becomes 2 * 0.5 = 1 in Height mode.
  EXPECT_EQ(wide.localScale(), Vec2(1.5f, 2.f));
  EXPECT_EQ(high.localScale(), Vec2(2.f, 1.f));
}

TEST_F(WidgetsTest, TheNotchAdapterActsOnlyOnATallScreen) {
  // On a screen that is not tall nothing changes. On a tall one Pos moves the bar by 53 and Height
  // adds 53 to its 100. With the TwoD handle Pos uses the given pos instead, and Height leaves the
  // size alone.
  const struct {
    bool tall;
    const char* fields;
    float y;
    float height;
  } kCases[] = {
      {false, R"("type": "Pos")", 0, 100},
      {true, R"("type": "Pos")", 53, 100},
      {true, R"("type": "Pos", "handle": "TwoD", "pos": 7)", 7, 100},
      {true, R"("type": "Height")", 0, 153},
      {true, R"("type": "Height", "handle": "TwoD")", 0, 100},
      {true, R"("type": "TargetHeight", "targetTransform": "../Target")", 0, 50},
      {true, R"("type": "RateHeight")", 0, 100},
  };
  for (const auto& each : kCases) {
    VellixApp::Instance().isFullScreen = each.tall;
    const Node& bar = Place(fmt::format(R"({{"name": "Top", "children": [
      {{"name": "Bar", "size": 100, "components": {{"UIphoneXAdapter": {{{}}}}}}},
      {{"name": "Target", "position": [30, 40]}}]}})",
                                        each.fields))
                          .At("Bar");
    EXPECT_EQ(bar.anchoredPosition(), Vec2(0.f, each.y)) << each.fields;
    EXPECT_EQ(bar.size(), Vec2(100.f, each.height)) << each.fields;
  }
}

TEST_F(WidgetsTest, AKnobTurnsWithGameTimeAndShrinksWhilePressed) {
  Node& knob = Place(R"({"name": "Knob", "size": 50, "scale": 2,
    "components": {"HitArea": {}, "UScale": {}, "URotateAnim": {"speed": 60}}})");
  host().Press(CenterOf(knob));
  // 95 percent of its own scale of 2, not a fixed value. After the release the scale has to be
  // exactly 2 again, with no rounding left over.
  EXPECT_FLOAT_EQ(knob.localScale().x, 1.9f);
  host().Release({});
  EXPECT_EQ(knob.localScale(), Vec2(2.f, 2.f));
  EXPECT_NEAR(knob.localRotation(), 3.f, 0.001f);
}

TEST_F(WidgetsTest, AFlipBookNeverSkipsAndEndsOnItsLastSprite) {
  // A handle turns false once its node is gone, which the last check relies on; a plain reference
  // could not be asked.
  const Handle<Node> node =
      Build(R"({"name": "Book", "components": {"UImage": {}, "USpriteAnimationStep": {}}})");
  auto& book = node->Get<USpriteAnimationStep>();
  book.Stop();
  book.SetSprites({SpriteOfWidth(10), SpriteOfWidth(20), SpriteOfWidth(30), SpriteOfWidth(40)});
  book.Play();
  EXPECT_EQ(book.Length(), 0.5f);
  const auto widthsAfter = [&](std::initializer_list<double> frames) {
    std::vector<float> widths;
    for (const double seconds : frames) {
      // Runs a frame of a chosen length, so a slow frame can be staged.
      host().engine().RunFrame(seconds);
      widths.push_back(node->size().x);
    }
    return widths;
  };
  // Four sprites in 0.5 seconds give each 0.125. After 0.1 and 0.2 the time would allow the third
  // sprite, but one frame moves one sprite on, so 20 shows first and the empty frame after it
  // catches up to 30. The remaining 0.05 is too little for another step in the second empty frame.
  // Two full steps then reach 40 and wrap round to 10.
  EXPECT_THAT(widthsAfter({0.1, 0.2, 0.0, 0.0, 0.125, 0.125}), ElementsAre(10, 20, 30, 30, 40, 10));

  int completions = 0;
  book.onComplete.Subscribe(canvas(), [&](Node&) { ++completions; });
  book.isLoop = false;
  // Four times the length of the animation, so a loop that had not been stopped would complete
  // more than once.
  Wait(2.0);
  EXPECT_EQ(node->size().x, 40.f);
  EXPECT_EQ(completions, 1);

  book.isDestroyOnFinish = true;
  book.Play();
  Wait(2.0);
  EXPECT_FALSE(node);
}

TEST_F(WidgetsTest, ANumberIsCentredSpritesThatNeedNoCanvas) {
  Node& node = Build(R"({"name": "Score", "layer": "World", "components": {
    "SpriteRenderer": {"sortingOrder": 4}, "USpriteRendererText": {"mGap": 0.1}}})");
  auto& number = node.Get<USpriteRendererText>();
  number.mAllSprite.assign(10, SpriteOfWidth(40));
  number.mPoint = SpriteOfWidth(20);
  number.mComma = SpriteOfWidth(10);

  // The texts follow one another on the same node. The first has five characters and three
  // positions are expected at the end, so sprites of an earlier text must not stay visible.
  for (const char* text : {"1,000", "1.5", "-2"}) number.SetText(text);

  std::vector<PlacedGraphic> drawn;
  CollectGraphics(drawn);
  std::vector<float> xs;
  for (const PlacedGraphic& each : drawn) {
    // Order and layer are checked even on graphics without vertices; those are left out of the
    // positions only.
    EXPECT_EQ(each.sortingOrder, 4);
    EXPECT_EQ(each.graphic->node().layer(), "World");
    if (each.graphic->mesh().vertexCount() > 0) xs.push_back(each.toWorld.origin.x);
  }
  EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-5f), {-0.15f, 0.05f, 0.25f}));
}

TEST_F(WidgetsTest, TheSecondInputFieldKeepsItsCaretAtTheEnd) {
  Node& node = Place(R"({"name": "Field", "size": [300, 50],
    "components": {"UImage": {}, "UInputField2": {"text": "hello", "label": "Label"}},
    "children": [{"name": "Label", "stretch": 0, "components": {"Text": {}}}]})");
  // The field is 300 wide, so this is 10 from its left edge and puts the caret before the first
  // letter. Releasing moves it behind the fifth.
  host().Press(CenterOf(node) - Vec2(140.f, 0.f));
  EXPECT_EQ(node.Get<InputField>().caret(), 0u);
  host().Release(CenterOf(node));
  EXPECT_EQ(node.Get<InputField>().caret(), 5u);
}

// A key placed in a template shows translated once a table has loaded; before that, and wherever
// the table has no entry, it shows as it is written.
TEST_F(WidgetsTest, ATextShowsTheTranslationOfWhatItIsGiven) {
  const auto placeText = [&](std::string_view text) -> UText& {
    return Place(fmt::format(R"({{"name": "Label", "components": {{"UText": {{"text": "{}"}}}}}})",
                             text))
        .Get<UText>();
  };
  UText& early = placeText("Play");
  EXPECT_EQ(early.text(), "Play");

  // The table is plain text, with entries parted by semicolons and the key before the equals sign.
  // The spaces around both are not part of them.
  VellixApp::Lang().ParseLangText(std::make_shared<BundleAsset>(
      BundleAsset{.name = "de_de", .text = "Play = Spielen; Quit = Beenden"}));
  EXPECT_EQ(placeText("Play").text(), "Spielen");
  EXPECT_EQ(placeText("Options").text(), "Options");
  EXPECT_EQ(placeText("").text(), "");
  // A label placed before the table existed still translates what it is given afterwards, and
  // text() returns the translation rather than the key.
  early.SetText("Quit");
  EXPECT_EQ(early.text(), "Beenden");
  EXPECT_EQ(early.VisibleText(), "Beenden") << "what is drawn is the translation";
}

}  // namespace
}  // namespace plinkora::framework
