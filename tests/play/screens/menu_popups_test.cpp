/*
 * Taps through the menu popups of a launched game by node path, then checks what the nodes show,
 * which popups are open, what the controllers hold and what was stored. The fixture launches the
 * game before each test, and a further Launch inside a test acts as a restart, so whatever is
 * checked after it has to come from storage. Values are often set straight on the controllers
 * before a popup opens, because the popup is expected to read them then.
 */
#include <set>

#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "platform/plugins/java_bridge_stand_in.h"
#include "platform/ui/scroll_view.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"

namespace plinkora::game {
namespace {

using testing::IsEmpty;

class MenuPopupsTest : public ScreensTest {
 protected:
  void SetUp() override { Launch(); }
};

// The speed in force is the one whose button cannot be clicked. Speed1 is locked at first, and
// after the restart the two buttons have swapped.
TEST_F(MenuPopupsTest, SettingsActAtOnceAndSurviveARestart) {
  Press("MainPop/TopBar/Setting");
  EXPECT_FALSE(Clickable("RulePop/Speed1"));
  Press("RulePop/Speed2");
  Press("RulePop/Music");
  EXPECT_EQ(NumberCtr::Instance().GetGameSpeed(), NumberCtr::kFastSpeed);
  // Here 1 means muted: it shows as Off and Muted after the restart, and one more press stores 0
  // again.
  EXPECT_EQ(SoundCtr::Instance().GetAudioState(), 1);

  Launch();
  Press("MainPop/TopBar/Setting");
  EXPECT_TRUE(Clickable("RulePop/Speed1") && !Clickable("RulePop/Speed2"));
  EXPECT_TRUE(Shown("RulePop/Music/Off") && !Shown("RulePop/Music/On"));
  EXPECT_TRUE(Shown("RulePop/BG/SoundRow/Muted") && !Shown("RulePop/BG/SoundRow/Icon"));
  Press("RulePop/Music");
  EXPECT_EQ(Stored("music"), 0);
}

TEST_F(MenuPopupsTest, TheRulesScrollAndReopenAtTheTop) {
  Press("MainPop/TopBar/Setting");
  // This reference is read again after the popup has closed and reopened, so the test relies on
  // its nodes being kept.
  const ScrollView& rules = playtest::FindNode("RulePop/Scroll View")->Get<ScrollView>();
  EXPECT_THAT(Texts("RulePop/Scroll View").at(0),
              testing::EndsWith(LangCtr::Instance().Message.Rule.back() + "\n\n"));
  const Vec2 middle = CenterOf(rules.node());
  Drag(middle, middle + Vec2(0.f, 250.f));
  // A normalized y of 1 is the top, so the drag has to bring it clearly below that before
  // reopening can prove anything.
  EXPECT_LT(rules.normalizedPosition().y, 0.9f);
  Press("RulePop/Close");
  Press("MainPop/TopBar/Setting");
  EXPECT_NEAR(rules.normalizedPosition().y, 1.f, 0.001f);
}

TEST_F(MenuPopupsTest, RecordsShowTheBestOfEverything) {
  Press("MainPop/TopBar/Record");
  EXPECT_EQ(TextOf("RecordPop/MaxNumber/Cube/CubeValue"), "0");
  Press("RecordPop/Close");

  // The record is kept as a power of two: 11 shows as 2048, while 0 shows as "0" and not as 1.
  NumberCtr::Instance().MaxValueRecord = 11;
  // Five billion does not fit in 32 bits, so the score must stay wide all the way to the label.
  ScoreCtr::Instance().MaxScore = 5'000'000'000;
  ScoreCtr::Instance().MaxCombo = 7;
  Press("MainPop/TopBar/Record");
  EXPECT_EQ(TextOf("RecordPop/MaxNumber/Cube/CubeValue"), "2048");
  EXPECT_EQ(TextOf("RecordPop/MaxScore/Value"), "5,000,000,000");
  EXPECT_EQ(TextOf("RecordPop/MaxCombo"), "7");
}

TEST_F(MenuPopupsTest, OnlyFiveStarsOpenTheStoreAndOnlyOnce) {
  const auto& calls = dynamic_cast<JavaBridgeStandIn&>(JavaBridge::Instance()).calls();
  // The call list grows over both passes, so four stars must come first: its count of 0 would fail
  // after the five-star pass had added a call.
  for (const int stars : {4, 5}) {
    Open(GamePanel::GradePop);
    EXPECT_FALSE(Clickable("GradePop/Submit") || Shown("GradePop/AllStar/Star1/Choose"));
    Press("GradePop/AllStar/Star" + std::to_string(stars));
    EXPECT_EQ(Shown("GradePop/AllStar/Star5/Choose"), stars == 5);
    Do("tap GradePop/Submit");
    Press("GradePop/Submit");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(std::ranges::count(calls, "Activity.startActivity", &JavaBridgeStandIn::Call::method),
              stars == 5 ? 1 : 0);
  }
}

TEST_F(MenuPopupsTest, TheMarketSellsNoMoreThanTheCoinsAllow) {
  const GameConfig& config = GameConfig::Instance();
  const struct {
    std::string offer;
    int price;
    const LocalAssets& uses;
    std::string onBoard;
  } offers[] = {{"Hammer", config.HammerCost, Player().Hammer, "HammerNode/Hammer"},
                {"Refresh", config.RefreshCost, Player().Refresh, "RefreshNode/Refresh"},
                {"Wild", config.WildCost, Player().Wild, "ComposeNode/Compose"}};
  const auto chargesShown = [this](const std::string& onBoard) {
    return TextOf("NumberBoardPop/Board/BottomBoard/AllSkill/" + onBoard + "/Chance/Value");
  };
  for (const auto& [offer, price, uses, onBoard] : offers) {
    SCOPED_TRACE(offer);
    const std::string buy = "MarketPop/" + offer + "/Buy";
    // Exactly one price is added to an empty purse, so the first tap spends it all and the second
    // must buy nothing.
    Player().DoAddCoin(price, ShowType::Update);
    Press("MainPop/TopBar/Coin/BG");
    Do("tap " + buy);
    Do("tap " + buy);
    EXPECT_FALSE(Clickable(buy));
    EXPECT_EQ(Stored(uses.Name), 1);
    EXPECT_EQ(Stored("3002"), 0);
    EXPECT_EQ(TextOf("MainPop/TopBar/Coin/Value"), "0");
    EXPECT_EQ(chargesShown(onBoard), "1");
    Press("MarketPop/Close");
  }

  Launch();
  for (const auto& [offer, price, uses, onBoard] : offers) EXPECT_EQ(chargesShown(onBoard), "1");
  EXPECT_EQ(Player().Coin.Value, 0);
}

TEST_F(MenuPopupsTest, EveryButtonThatAnOrganicPlayerSeesLeadsSomewhere) {
  const struct {
    const char* button;
    const char* popup;
  } kButtons[] = {
      {"MainPop/TopBar/Setting", "RulePop"},     {"MainPop/TopBar/Record", "RecordPop"},
      {"MainPop/TopBar/Coin/BG", "MarketPop"},   {"MainPop/TopBar/RankBtn", "LeaderBoardPop"},
      {"MainPop/TopBar/Icon", "LeaderBoardPop"},
  };
  for (const auto& [button, popup] : kButtons) {
    SCOPED_TRACE(button);
    Press(button);
    EXPECT_THAT(Popups(), testing::ElementsAre(popup));
    Press(std::string(popup) + "/Close");
    EXPECT_THAT(Popups(), IsEmpty());
  }
}

// Only three ids were never given a popup; asking for one of them does nothing.
TEST_F(MenuPopupsTest, EveryIdButThreeHasAPopup) {
  const std::set<GamePanel> kWithout = {GamePanel::MoreCoinPop, GamePanel::BankPop,
                                        GamePanel::BigCoinPop};
  // Null has to stay the last id and the values have to run without gaps. A new id placed before
  // it is then checked too, and needs a popup or an entry in kWithout.
  for (int value = 0; value < static_cast<int>(GamePanel::Null); ++value) {
    const auto id = static_cast<GamePanel>(value);
    EXPECT_EQ(static_cast<bool>(UICtr::Instance().GetPanelBase(id)), !kWithout.contains(id))
        << value;
  }
}

}  // namespace
}  // namespace plinkora::game
