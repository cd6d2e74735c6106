/*
 * Drives the popup controller through a scene with one dialog under the first-level panel and one
 * under the second-level panel. SetUp registers the two dialog types before it builds the scene,
 * because the scene creates them by name. The tests then open and close dialogs, by id through the
 * controller or directly, and look at masks, scales and counters. Opening and closing take engine
 * time, so a Wait shorter or longer than the effect decides which state a check sees.
 */
#include "game/screens/registry/ui_ctr.h"

#include <gtest/gtest.h>

#include "game/components.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/main/market_pop.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace plinkora::game {
namespace {

// Each id makes a separate type, so the two dialogs can be registered as two components and
// GetPanel can tell them apart.
template <GamePanel kId>
class Dialog : public PopUpBase {
 public:
  std::string_view PopName() const override { return "Dialog"; }
  GamePanel PopType() const override { return kId; }
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }

  // Counts the presses that got through to the Close listener, while `closings` counts runs of
  // DoHidePanel. Comparing the two shows whether a blocked press or a repeated hide had any
  // effect.
  int taps = 0;
  int closings = 0;

 private:
  void InitEventListener() override {
    SetEventListener("Close", [this] {
      ++taps;
      HidePanel();
    });
  }
  void DoHidePanel() override {
    PopUpBase::DoHidePanel();
    ++closings;
  }
};

constexpr GamePanel kFirst = GamePanel::RulePop;
constexpr GamePanel kSecond = GamePanel::GradePop;

// "Asleep" is inactive so that the reveal test has a child to skip. The first dialog's Close has a
// size and an Image because the tests tap it; the second one is closed through the controller.
constexpr std::string_view kScene = R"({
  "name": "UICtr", "components": {"Canvas": {}, "UICtr": {}},
  "children": [
    {"name": "BasePanel"},
    {"name": "FirstLevelMask"},
    {"name": "FirstLevelPanel", "children": [
      {"name": "First", "components": {"First": {}}, "children": [
        {"name": "BG"}, {"name": "A"}, {"name": "Asleep", "active": false},
        {"name": "B", "components": {"Text": {}}},
        {"name": "Close", "size": 100, "components": {"Image": {}, "Button": {}}}]}]},
    {"name": "SecondLevelMask"},
    {"name": "SecondLevelPanel", "children": [
      {"name": "Second", "components": {"Second": {}}, "children": [
        {"name": "Close", "components": {"Button": {}}}]}]}]})";

class UICtrTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponents();
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<Dialog<kFirst>>("First");
    registry.Add<Dialog<kSecond>>("Second");
    Build(kScene);
  }

  static UICtr& ui() { return UICtr::Instance(); }
  static Dialog<kFirst>& first() { return *ui().GetPanel<Dialog<kFirst>>(kFirst); }
  // Reads y because a stretched background opens from (1, 0): its x is 1 from the start and would
  // show nothing.
  static float ScaleOf(std::string_view child) { return first().node().At(child).localScale().y; }
  // Whether the first-level and the second-level mask are on.
  static std::pair<bool, bool> Masks() {
    const Node& root = ui().node();
    return {root.At("FirstLevelMask").activeSelf(), root.At("SecondLevelMask").activeSelf()};
  }
};

TEST_F(UICtrTest, DialogsStartClosedWithoutHavingClosed) {
  EXPECT_FALSE(ui().CheckPanelIsOpen());
  EXPECT_EQ(Masks(), std::pair(false, false));
  // Hiding dialogs that were never opened must not run DoHidePanel, neither at once nor within the
  // following second.
  ui().HideAllGamePanel();
  Wait(1);
  EXPECT_EQ(first().closings, 0);
}

TEST_F(UICtrTest, IdsAreUniqueAndUnknownOnesDoNothing) {
  // The scene has no dialog for this id, so showing and hiding it must leave both masks alone.
  ui().Show(GamePanel::BigCoinPop);
  ui().HideUIPanel(GamePanel::BigCoinPop);
  EXPECT_EQ(Masks(), std::pair(false, false));
  // The id is known, but its dialog is not a MainPop, so the lookup gives null. Below, an id that
  // is already taken throws instead of replacing its dialog.
  EXPECT_FALSE(ui().GetPanel<MainPop>(kFirst));
  EXPECT_THROW(ui().SetUIPanelDictionary(kSecond, first()), std::runtime_error);
}

TEST_F(UICtrTest, APopupAddedFromItsTemplateJoinsTheFirstLevel) {
  ui().AddUIPanel<MarketPop>("MarketPop");
  EXPECT_EQ(&ui().GetPanelBase(GamePanel::MarketPop)->node(),
            ui().node().Find("FirstLevelPanel/MarketPop"));
}

TEST_F(UICtrTest, EachMaskStaysUntilTheLastDialogThatNeedsItHasGone) {
  ui().Show(kSecond);
  EXPECT_EQ(Masks(), std::pair(false, true));
  ui().Show(kFirst);
  EXPECT_EQ(Masks(), std::pair(true, true));

  // The first-level mask came on with this dialog, yet it stays after the dialog has gone, because
  // the second dialog is still open.
  first().HidePanel();
  Wait(0.5);
  EXPECT_EQ(Masks(), std::pair(true, true));

  ui().HideUIPanel(kSecond);
  // A hide takes between 0.25 s and 0.35 s here: both masks are still on at the first check and
  // off at the second.
  Wait(0.25);
  EXPECT_EQ(Masks(), std::pair(true, true));
  Wait(0.1);
  EXPECT_EQ(Masks(), std::pair(false, false));
}

TEST_F(UICtrTest, AClosingDialogIsDeafClosesOnceAndComesBackWhole) {
  for (const auto effect : {PopupHideEffect::ScaleOut, PopupHideEffect::SpinOut}) {
    // The same component serves both rounds, so its counters have to start again from zero.
    first().taps = first().closings = 0;
    first().SetHideEffectType(effect);
    ui().Show(kFirst);
    Wait(0.5);
    Tap(first().node().At("Close"));
    // The first tap has already begun the hide. This tap and the direct HidePanel both arrive
    // while it runs, and neither may add to the counts.
    Tap(first().node().At("Close"));
    first().HidePanel();
    Wait(1);
    EXPECT_EQ(first().taps, 1);
    EXPECT_EQ(first().closings, 1);
  }

  // With a target set, the opening scale acts on BG and not on the dialog's own node. BG therefore
  // starts at 0, while the node must be back at scale 1 and unturned after the SpinOut of the last
  // round.
  first().ShowScaleEffect = &first().node().At("BG");
  ui().Show(kFirst);
  EXPECT_EQ(ScaleOf("BG"), 0.f);
  EXPECT_EQ(first().node().localScale(), Vec2::Both(1.f));
  EXPECT_EQ(first().node().localRotation(), 0.f);
}

TEST_F(UICtrTest, ShowingAClosingDialogKeepsItOpen) {
  ui().Show(kFirst);
  first().HidePanel();
  // Well short of the time a hide takes, so Show meets a dialog that is still closing. Had the old
  // hide run on, the dialog would be closed or deaf to input after the next second.
  Wait(0.1);
  first().Show();
  Wait(1);
  EXPECT_TRUE(ui().CheckPanelIsOpen(kFirst));
  EXPECT_FALSE(first().node().inputBlocked());
}

TEST_F(UICtrTest, TheDelaysOfARevealAddUpAndInactiveChildrenAreSkipped) {
  first().SetOpenEffectType(PopupOpenEffect::StretchIn);
  first().DrawEffects = {"BG"};
  // The delays add up over the active children: B's turn comes after 1 + 2 = 3 units, which falls
  // between the checks at 0.3 s and 0.4 s. The 4 of "Asleep" adds nothing. "B|Asleep" names two
  // children for one step, and the inactive one stays at scale 0.
  first().ScaleEffects = {
      {"A", 1, ChildAppearKind::Show}, {"Asleep", 4}, {"B|Asleep", 2, ChildAppearKind::FadeInText}};
  ui().Show(kFirst);
  EXPECT_EQ(first().node().At("BG").localScale(), Vec2(1.f, 0.f));
  EXPECT_EQ(ScaleOf("A"), 0.f);

  Wait(0.3);
  EXPECT_EQ(ScaleOf("A"), 1.f);
  EXPECT_EQ(ScaleOf("B"), 0.f);
  Wait(0.1);
  // A fading text gets its full scale at once and appears through its alpha, which is still below
  // 1 here.
  EXPECT_EQ(ScaleOf("B"), 1.f);
  EXPECT_LT(first().node().At<Text>("B").color().a, 1.f);

  Wait(0.3);
  EXPECT_EQ(first().node().At<Text>("B").color().a, 1.f);
  EXPECT_EQ(ScaleOf("BG"), 1.f);
  EXPECT_EQ(ScaleOf("Asleep"), 0.f);
}

}  // namespace
}  // namespace plinkora::game
