/*
 * Checks the timing and the end state of the board's effects. The fixture registers the game's
 * components and builds a node with the sound parts. A test then instantiates or builds an effect,
 * starts it, moves the engine on by a measured time and reads positions, colours, texts and
 * callbacks. Durations and expected values belong together, so a change to an effect's speed means
 * working out both again. MultiTest calls static functions and needs no engine.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/board/effects/coin_explode.h"
#include "game/board/effects/fly_coin.h"
#include "game/board/effects/multi.h"
#include "game/board/effects/single_skeleton.h"
#include "game/components.h"
#include "platform/io/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;

// In thousandths, and cut down to whole numbers for display: 1500 and 1999 both read "x1", 10000
// reads "x10".
const std::vector<int> kMultiples{1500, 1999, 10000, 3000, 2500};

class EffectsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponents();
    // Components must be registered before JSON can name them. The suffix "#2" keeps the two audio
    // sources apart, as members of a JSON object need distinct names.
    Build(R"({"components": {"AudioSource": {}, "AudioSource#2": {}, "SoundCtr": {}}})");
  }

  static Multi& NewMeter() {
    return Resources::Instance().Instantiate("widgets/Multi").Get<Multi>();
  }
};

TEST_F(EffectsTest, TheMetersHandSweepsAndHighlightsUntilItIsStopped) {
  Multi& meter = NewMeter();
  const Node& hand = meter.node().At("Hand");
  const auto label = [&](int i) -> Text& { return meter.node().At("Number").Child(i).Get<Text>(); };
  // Read before the sweep starts, as the colour that a label must return to when the hand has left
  // it.
  const Color plain = label(0).color();
  meter.Init(kMultiples);
  EXPECT_THAT((std::vector{label(0).text(), label(1).text(), label(2).text()}),
              ElementsAre("x1", "x1", "x10"));

  meter.StartLoopMove();
  // The waits add up. The hand crosses from 170 to -170 in one second, so after 0.75 s it has
  // covered 255 and stands at 170 - 255 = -85. Naming std::pair in the first entry fixes the type
  // of the rest.
  for (const auto& [seconds, x] :
       {std::pair{0.4, 170.f}, {1.0, -170.f}, {1.0, 170.f}, {0.75, -85.f}}) {
    Wait(seconds);
    EXPECT_NEAR(hand.localPosition().x, x, 0.1f);
  }
  meter.StopLoopMove();
  Wait(2);
  // The hand hasn't moved on during the two seconds: -85 lies in cell 1, which runs from -130 up
  // to 0.
  EXPECT_EQ(meter.GetHandIndex(), 1);
  EXPECT_EQ(label(1).color(), Color::Parse("#D456F4"));
  EXPECT_EQ(label(2).color(), plain);
}

TEST(MultiTest, CellsByPositionAndByAngle) {
  // A cell includes its lower edge: -130 is already cell 1, while -130.01 is still cell 0.
  for (const auto& [x, cell] :
       {std::pair{-130.01f, 0}, {-130.f, 1}, {0.f, 2}, {45.f, 3}, {130.f, 4}}) {
    EXPECT_EQ(Multi::GetHandIndex(x), cell) << x;
  }
  // The share is a signed fraction. 344 degrees is the same direction as -16.
  for (const auto& [angle, share] :
       {std::pair{344.f, 1.f}, {-11.f, 0.5f}, {4.5f, -0.125f}, {19.5f, 0.f}}) {
    EXPECT_FLOAT_EQ(Multi::GetHandDevation(angle), share) << angle;
  }
}

TEST_F(EffectsTest, TheNeedleComesToRestOverItsTarget) {
  struct Case {
    int target;
    double seconds;
    float angle;
  };
  for (const auto [target, seconds, angle] :
       {Case{2, 2.2, 0.f}, {0, 2.76, 15.f}, {4, 2.38, -15.f}}) {
    Multi& meter = NewMeter();
    bool done = false;
    meter.Init(target, kMultiples);
    meter.StartRotate([&done] { done = true; });
    // The callback has to come in a window of 0.15 s, from 0.05 s before the stated time to 0.1 s
    // after it.
    Wait(seconds - 0.05);
    EXPECT_FALSE(done) << target;
    Wait(0.15);
    EXPECT_TRUE(done) << target;
    EXPECT_NEAR(meter.node().At("Hand").localRotation(), angle, 0.01f) << target;
  }
}

TEST_F(EffectsTest, TheReelWrapsItsCellsAndPassesTheirValuesOn) {
  // The Hand cell starts with the text "last", so reading "x1" at the end proves that a value was
  // passed on to it.
  Node& reel = Build(R"({"components": {"Multi": {}}, "children": [
      {"name": "Number", "position": [-200, 0], "children": [
          {"name": "Value", "components": {"Text": {}}}]},
      {"name": "Hand", "children": [
          {"name": "Value", "components": {"Text": {"text": "last"}}}]}]})");
  bool done = false;
  reel.Get<Multi>().Init(0, kMultiples);
  reel.Get<Multi>().StartRun([&done] { done = true; });
  Wait(3.95);
  EXPECT_FALSE(done);
  Wait(0.1);
  EXPECT_TRUE(done);
  // Seven rounds of 400, less six wraps of 480.
  EXPECT_NEAR(reel.At("Hand").localPosition().x, -80.f, 0.1f);
  EXPECT_EQ(reel.At<Text>("Hand/Value").text(), "x1");
}

TEST_F(EffectsTest, ACoinFliesToItsTargetAndIsHandedBack) {
  Node& coin = Resources::Instance().Instantiate("Objects/coin");
  const Vec2 target{200.f, 500.f};
  const Node* returned = nullptr;
  coin.Get<FlyCoin>().ShowSpinRewardEffect(target, [&returned](Node& node) { returned = &node; });
  Step(59);
  // One step before the end the coin is close to its target; the sixtieth step finishes the
  // flight.
  EXPECT_LT((coin.WorldPosition() - target).Length(), 12.f);
  Step();
  EXPECT_EQ(returned, &coin);
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_EQ(coin.localPosition(), Vec2());
}

TEST_F(EffectsTest, ABurstCoinFliesOnOrFades) {
  for (const bool flies : {true, false}) {
    Node& coin = Build(R"({"components": {"Image": {}, "CoinExplode": {}}})");
    coin.Get<CoinExplode>().SetEndPos({400.f, 400.f});
    coin.Get<CoinExplode>().StartSpreadCoin(flies);
    Wait(0.5);
    // Passes for a distance between 150 and 300, the range allowed for the spread before the
    // second phase.
    EXPECT_NEAR(coin.localPosition().Length(), 225.f, 75.f);
    Wait(0.75);
    EXPECT_FALSE(coin.activeSelf());
    // An exact comparison both ways: a flying coin must end precisely on the target, and a fading
    // one must not be there.
    EXPECT_EQ(coin.WorldPosition() == Vec2(400.f, 400.f), flies);
    EXPECT_EQ(coin.Get<Image>().color().a, flies ? 1.f : 0.f);
  }
}

TEST_F(EffectsTest, ASequenceOfClipsEndsAsItsTrackSays) {
  struct Case {
    int track;
    std::string played;
  };
  // Track 0 plays the list once. The hold track reports done and then repeats the last clip. The
  // endless track starts the list over, with no done in between.
  const Case kCases[] = {{0, "wild hammer done "},
                         {SingleSkeleton::kHoldLastTrack, "wild hammer done hammer hammer "},
                         {SingleSkeleton::kEndlessTrack, "wild hammer wild hammer wild "}};
  for (const Case& each : kCases) {
    Node& node =
        Build(R"({"components": {"ClipPlayer": {"rig": "skill_icon"}, "SingleSkeleton": {}}})");
    std::string played;
    // Subscribed before anything plays, so the first completion is recorded too.
    node.Get<ClipPlayer>().onComplete.Subscribe(
        node, [&played](const ClipEntry& entry) { played += entry.name + " "; });
    node.Get<SingleSkeleton>().InitSkeleton("");
    node.Get<SingleSkeleton>().PlayEffects(
        {"wild", "hammer"}, [&played](const ClipEntry&) { played += "done "; }, each.track);
    Wait(15);
    EXPECT_THAT(played, testing::StartsWith(each.played));
    // On track 0 nothing may follow the expected text in 15 seconds; on the other two something
    // must, which shows that they keep playing.
    EXPECT_EQ(played == each.played, each.track == 0);
    // The node's callbacks refer to the local string, so the node has to go before the string
    // does.
    node.DestroyNow();
  }
}

TEST_F(EffectsTest, AButtonSwellsOnlyWhileItCanBePressed) {
  Node& button =
      Build(R"({"components": {"Canvas": {}}, "children": [{"style": "primaryButton"}]})").Child(0);
  // Acts, gives the scaling a quarter of a second to finish and returns the scale reached.
  const auto scaleAfter = [&](auto act) {
    act();
    Wait(0.25);
    return button.localScale().x;
  };
  const auto press = [&] { host().Press(CenterOf(button)); };
  const auto release = [&] { host().Release(CenterOf(button)); };
  EXPECT_EQ(scaleAfter(press), 1.1f);
  EXPECT_EQ(scaleAfter(release), 1.f);

  // The button is switched off while held down, and must still be back at its normal size after
  // the release.
  scaleAfter(press);
  button.SetActive(false);
  EXPECT_EQ(scaleAfter(release), 1.f);

  button.SetActive(true);
  button.Get<Button>().SetInteractable(false);
  EXPECT_EQ(scaleAfter(press), 1.f);
}

}  // namespace
}  // namespace plinkora::game
