/*
 * Opens the reward popups with chosen prizes and checks that each pays the right amount once,
 * either plainly by Claim or multiplied by watching a video. The fixture fixes both wheels so that
 * the result does not depend on where the hand stops; tests about the wheel itself overwrite the
 * cells. Further tests cover the popup queue that holds the board, the revive clock and the skill
 * top-ups. Cash is counted in cents.
 */
#include "game/board/effects/multi.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/screens/rewards/additive_work_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same id as in the last field of the "5|1|5203" prize, which is where that prize must be
// booked.
constexpr int kSkin = 5203;

class RewardPopupsTest : public ScreensTest {
 protected:
  void SetUp() override {
    Launch(kCampaign);
    // Every cell triples, wherever the hand stops.
    Rewards().RandomMultiCount.assign(5, 3500);
    // Cells are in thousandths and the fraction is dropped, so 3500 multiplies by 3.
    Rewards().ResultRewardMultiCount.assign(5, 3500);
  }

  static RewardCtr& Rewards() { return RewardCtr::Instance(); }
  // The second tap falls before the popup has had time to close, so a prize that could be claimed
  // twice would show in the balance.
  void DoubleTap(const std::string& path) {
    Do("tap " + path);
    Do("tap " + path);
    Wait(0.5);
  }
};

TEST_F(RewardPopupsTest, ACubesPrizeIsPaidOnceOrMultiplied) {
  // The argument reads kind, amount and skin id. `balance` is a reference, so each check sees the
  // present value.
  const struct {
    const char* argument;
    const char* display;
    const char* text;
    const int& balance;
    int amount;
  } prizes[] = {
      {"0|250|0", "Dollar", "$2.50", Player().Dollar.Value, 250},
      {"1|12000|0", "Coin", "12K", Player().Coin.Value, 12000},
      {"2|1|0", "Skill", "1", Player().Wild.Value, 1},
      {"3|1|0", "Skill", "1", Player().Refresh.Value, 1},
      {"4|1|0", "Skill", "1", Player().Hammer.Value, 1},
      {"5|1|5203", "Face", "1", Player().GameFaceData.at(kSkin).Value, 1},
  };
  for (const auto& prize : prizes) {
    SCOPED_TRACE(prize.argument);
    const int before = prize.balance;
    Open(GamePanel::RandomPop, prize.argument);
    EXPECT_THAT(Texts("RandomPop/Rewards"), ElementsAre(prize.text, testing::_));
    EXPECT_TRUE(Shown(std::string("RandomPop/Rewards/") + prize.display));
    DoubleTap("RandomPop/Claim");
    EXPECT_EQ(prize.balance, before + prize.amount);

    Open(GamePanel::RandomPop, prize.argument);
    WatchVideo("RandomPop/Spin");
    // Claim goes away once the video has been watched, so the plain prize cannot be taken on top
    // of the multiplied one.
    EXPECT_FALSE(Shown("RandomPop/Claim"));
    Wait(3);
    // `before` dates from before the plain claim, so this is one share plus three: for 250 cents,
    // 250 + 750 = 1000.
    EXPECT_EQ(prize.balance, before + 4 * prize.amount);
    EXPECT_THAT(Popups(), IsEmpty());
  }
  // Only the cash row counts here, once for each of its two openings.
  EXPECT_EQ(Player().GetDollarTimes.Value, 2);
  EXPECT_EQ(TextOf("MainPop/TopBar/Dollar/Value"), "$10.00");
}

TEST_F(RewardPopupsTest, TheCellUnderTheHandDecidesEvenAfterARefusedVideo) {
  Rewards().RandomMultiCount = {1000, 2000, 3000, 4000, 5000};
  Open(GamePanel::RandomPop, "1|100|0");
  // With no videos left the tap stops the hand but pays nothing. The cell is read at once, and the
  // later video must still use it.
  Player().TotalAdTimesLeft = 0;
  Do("tap RandomPop/Spin");
  const int cell = playtest::FindNode("RandomPop/Multi")->Get<Multi>().GetHandIndex();
  Wait(0.5);

  Player().TotalAdTimesLeft = 1;
  WatchVideo("RandomPop/Spin");
  // Cell 0 holds 1000 and pays 100 coins, cell 4 holds 5000 and pays 500.
  EXPECT_EQ(Player().Coin.Value, 100 * (cell + 1));
}

TEST_F(RewardPopupsTest, APrizeOfNothingClosesAtOnce) {
  // An amount of zero, an unknown kind and text that cannot be read as a prize. All must close
  // within the short wait, and even the zero cash prize must not count as one.
  for (const char* argument : {"0|0|0", "9|1|0", "nonsense"}) {
    Open(GamePanel::RandomPop, argument);
    WatchVideo("RandomPop/Spin");
    Wait(0.35);
    EXPECT_THAT(Popups(), IsEmpty()) << argument;
  }
  EXPECT_EQ(Player().GetDollarTimes.Value, 0);
}

// A cell below 1000 multiplies by 0: the video pays nothing, but the prize was still one of cash.
TEST_F(RewardPopupsTest, ACashPrizeCountsEvenWhenTheWheelLeavesNothingToPay) {
  Rewards().RandomMultiCount.assign(5, 500);
  Rewards().ResultRewardMultiCount.assign(5, 500);
  // This score gives the result a cash part, so both popups offer cash and each adds one to the
  // count.
  ScoreCtr::Instance().Score = 23456;
  const int cents = Player().Dollar.Value;
  for (const GamePanel popup : {GamePanel::RandomPop, GamePanel::ResultPop}) {
    Open(popup, popup == GamePanel::RandomPop ? "0|250|0" : "");
    const std::string name(UICtr::Instance().GetPanelBase(popup)->PopName());
    WatchVideo(name + "/Spin");
    Wait(3);
    EXPECT_THAT(Popups(), IsEmpty()) << name;
  }
  EXPECT_EQ(Player().Dollar.Value, cents);
  EXPECT_EQ(Player().GetDollarTimes.Value, 2);
}

TEST_F(RewardPopupsTest, QueuedPopupsOpenOneAfterAnotherAndThenReleaseTheBoard) {
  // The keys are powers of two, as in the record: 8 stands for the 256 cube. The rewards are in
  // cents.
  Rewards().MaxScoreRewardDic = {{7, 500}, {8, 1000}};
  NumberCtr& board = NumberCtr::Instance();
  board.MaxValueRecord = 8;
  AdditiveWorkCtr& queue = AdditiveWorkCtr::Instance();
  // The second argument is a popup id as text: 15 opens RandomPop and 14 opens FirstRewardPop.
  // Tasks run in the order they are added.
  queue.AddTask(AdditiveTask::kShowPopup, "15", "1|10|0");
  queue.AddTask(AdditiveTask::kShowPopup, "15", "1|20|0");
  queue.AddTask(AdditiveTask::kShowPopup, "14", "2");
  queue.AddTask(AdditiveTask::kShowPopup, "14", "1");
  // The board waits while the queue has work, and the flag must drop by itself after the last
  // popup.
  board.IsWaitForCheckCubeMove = queue.RunTask();

  for (int i = 0; i < 2; ++i) {
    Wait(2);
    EXPECT_THAT(Popups(), ElementsAre("RandomPop"));
    DoubleTap("RandomPop/Claim");
  }
  EXPECT_EQ(Player().Coin.Value, 30);

  Wait(2);
  EXPECT_EQ(TextOf("FirstRewardPop/Cube/CubeValue"), "256");
  // The argument "2" covers the last two records, 7 and 8: 500 + 1000 cents. The video doubles it.
  EXPECT_EQ(TextOf("FirstRewardPop/Claim/Value"), "$15.00");
  EXPECT_EQ(TextOf("FirstRewardPop/ADBtn/Value"), "$30.00");
  DoubleTap("FirstRewardPop/Claim");
  Wait(2);
  WatchVideo("FirstRewardPop/ADBtn");
  Wait(1);
  // The second popup covers record 8 alone, and its video pays 1000 twice: 1500 + 2000 = 3500.
  EXPECT_EQ(Player().Dollar.Value, 1500 + 2 * 1000);
  EXPECT_EQ(Player().FirstRewardDollar.Value, Player().Dollar.Value);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_FALSE(board.IsWaitForCheckCubeMove);
}

TEST_F(RewardPopupsTest, AResultIsPaidOnceOrMultipliedAndTheNextGameFollows) {
  // The result may give uses of any of the three skills, so only their sum is compared.
  const auto skillUses = [] {
    return Player().Wild.Value + Player().Refresh.Value + Player().Hammer.Value;
  };
  // The first pass claims plainly, the second takes the wheel, where every cell triples.
  for (const int multiple : {1, 3}) {
    const int coins = Player().Coin.Value;
    const int cents = Player().Dollar.Value;
    const int uses = skillUses();
    ScoreCtr::Instance().Score = 23456;
    ScoreCtr::Instance().IsGetNewMaxScore = multiple == 1;
    Open(GamePanel::ResultPop);
    EXPECT_EQ(TextOf("ResultPop/Score"), "23,456");
    EXPECT_EQ(Shown("ResultPop/New"), multiple == 1);
    ASSERT_TRUE(Shown("ResultPop/Rewards/Dollar") && Shown("ResultPop/Rewards/Skill"));

    if (multiple == 1) {
      DoubleTap("ResultPop/Claim");
    } else {
      WatchVideo("ResultPop/Spin");
      Wait(3);
    }
    // The results are read after the payment, so they have to outlast the popup.
    EXPECT_EQ(Player().Coin.Value, coins + multiple * Rewards().CoinResult);
    EXPECT_EQ(Player().Dollar.Value, cents + multiple * Rewards().DollarResult);
    EXPECT_EQ(skillUses(), uses + multiple * Rewards().SpecialResultCount);
    EXPECT_THAT(Popups(), IsEmpty());
    // A score of 0 shows that the next game has begun.
    EXPECT_EQ(ScoreCtr::Instance().Score, 0);
  }
  EXPECT_EQ(Player().GetDollarTimes.Value, 2);
}

TEST_F(RewardPopupsTest, AnOrganicResultHasNoCashAndCentresItsCoins) {
  Player().IsOrganicUser = true;
  Open(GamePanel::ResultPop);
  EXPECT_FALSE(Shown("ResultPop/Rewards/Dollar"));
  // With no cash beside them the coins stand at x = 0.
  EXPECT_EQ(playtest::FindNode("ResultPop/Rewards/Coin")->localPosition(), Vec2(0.f, -50.f));
  Press("ResultPop/Claim");
  EXPECT_EQ(Player().GetDollarTimes.Value, 0);
}

// Untouched, the clock is still open at 0.5 + 10.4 = 10.9 seconds and closing at 11.1. After five
// taps it shows 5 and starts a new second, so it has six left: open at 5.9, closing at 6.1.
TEST_F(RewardPopupsTest, TheReviveOfferLastsElevenSecondsLessOneForEachTapOnItsClock) {
  for (const int taps : {0, 5}) {
    UICtr::Instance().Show(GamePanel::ContinuePop);
    Wait(0.5);
    for (int i = 0; i < taps; ++i) Do("tap ContinuePop/TimeClick");
    EXPECT_EQ(TextOf("ContinuePop/Clock/Time"), std::to_string(10 - taps));
    // A tap starts the running second anew.
    Wait(taps == 0 ? 10.4 : 5.9);
    EXPECT_FALSE(UICtr::Instance().GetPanelBase(GamePanel::ContinuePop)->closing());
    Wait(0.2);
    EXPECT_TRUE(UICtr::Instance().GetPanelBase(GamePanel::ContinuePop)->closing());
    Wait(5);
    // An offer that runs out leads to the result, which is claimed so that the next pass starts
    // with no popup open.
    EXPECT_THAT(Popups(), ElementsAre("ResultPop"));
    Press("ResultPop/Claim");
  }
}

TEST_F(RewardPopupsTest, TheReviveClockWaitsForItsVideoAndGoesOnIfThatFails) {
  Open(GamePanel::ContinuePop);
  Ads().mode = AdMediationStandIn::Mode::FailShow;
  Do("tap ContinuePop/PlayAgain");
  Wait(2.5);
  // After the failed video the clock must have gone on counting down.
  EXPECT_EQ(TextOf("ContinuePop/Clock/Time"), "7");

  Ads().mode = AdMediationStandIn::Mode::Fill;
  Do("tap ContinuePop/PlayAgain");
  // Not every ad network stops the game behind its video.
  Clock::Instance().HoldGameTime(Owner());
  // Longer than the whole offer, while game time keeps running: the clock has to pause itself, or
  // the offer would end behind the video.
  Wait(20);
  Do("tap Ad/Close");
  Wait(5);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Player().ReviveTimes.Value, 1);
}

TEST_F(RewardPopupsTest, ATopUpAddsTheConfiguredUsesOfItsSkillAlone) {
  Open(GamePanel::UtilsPop, "3");
  EXPECT_THAT(TextOf("UtilsPop/Message"), testing::EndsWith("Hammer."));
  EXPECT_TRUE(Shown("UtilsPop/AllSkill/Hammer"));
  EXPECT_FALSE(Shown("UtilsPop/AllSkill/Wild"));
  WatchVideo("UtilsPop/ADBtn");
  Wait(0.5);

  // 7 names no skill, so the message stays empty and the video adds nothing. The hammer total
  // below must still be that of the first top-up.
  Open(GamePanel::UtilsPop, "7");
  EXPECT_EQ(TextOf("UtilsPop/Message"), "");
  WatchVideo("UtilsPop/ADBtn");
  EXPECT_EQ(Player().Hammer.Value, GameConfig::Instance().HammerADValue);
  EXPECT_EQ(Player().Wild.Value + Player().Refresh.Value, 0);
}

}  // namespace
}  // namespace plinkora::game
