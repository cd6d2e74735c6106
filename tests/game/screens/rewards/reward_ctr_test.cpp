/*
 * Checks which rewards a player gets from reward cubes and at the end of a game. The fixture loads
 * small tables, and Draw forces the kind that is drawn, so a result shows how that kind is sized
 * or replaced. The outcome depends on shared player data, such as the balance, the number of
 * rewards so far and whether the player is organic, which tests set before they draw.
 */
#include "game/screens/rewards/reward_ctr.h"

#include <set>

#include <gmock/gmock.h>

#include "game/player_test.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using Prize = std::pair<CubeRewardKind, int>;

// Small tables with round numbers, and a campaign player whose cap is 10,000 cents.
class RewardTest : public PlayerTest {
 protected:
  // The player flag is set after Launch, which starts with new player data.
  void SetUp() override {
    Launch(0, {{"config", "sameRate,0\rdollarTime,5,10,20\rdollarRisk,10000,50000"},
               {"random",
                "cd,5\rcoinCount,100\rscore,4,8\rrate,1000,0\rdollarCount,100,500\r"
                "mulCount,1,2,3,4,5"},
               {"end",
                "score,100,1000,5000\rcoinCount,1,20,300,4000\rdollarCount,1,100,200\r"
                "compensateLimit,50,50,50\rcompensateCount,7,8,9\rmulCount,1,2,3,4,5\r"
                "weight1,1\rcount1,0\rweight2,0,1\rcount2,9,2\rweight3,0,0,0,1\rcount3,9,9,9,3"}});
    player().IsOrganicUser = false;
  }

  static RewardCtr& rewards() { return RewardCtr::Instance(); }

  // Gives weight to one kind alone: zeros fill the places before it and the 1 lands on its own
  // index, so the weights must follow the order of the enum. The kind returned can still differ,
  // because a reward that cannot be given is replaced.
  static Prize Draw(CubeRewardKind weighted, int level) {
    rewards().RandomRewardWeight.assign(static_cast<size_t>(weighted), 0);
    rewards().RandomRewardWeight.push_back(1);
    rewards().GetRnadomRewardValue(level);
    return {rewards().RandomRewardType, rewards().RandomRewardValue};
  }
};

// After a hit, five merges must pass, so hits fall on 0, 6 and 12. By the time level 5 is asked
// for, the distance is met again, and it fails because its band has rate 0. Level 9 lies beyond
// the last band.
TEST_F(RewardTest, RewardCubesKeepTheirDistanceAndTheirBands) {
  std::vector<int> hits;
  for (int merge = 0; merge < 18; ++merge) {
    if (rewards().CheckIsShowRandomReward(4)) hits.push_back(merge);
  }
  EXPECT_THAT(hits, ElementsAre(0, 6, 12));
  EXPECT_FALSE(rewards().CheckIsShowRandomReward(5));
  EXPECT_FALSE(rewards().CheckIsShowRandomReward(9));
}

TEST_F(RewardTest, CashShrinksTowardsTheCapAndThenTurnsIntoCoins) {
  using enum CubeRewardKind;
  // Cash is the band's amount times what is left below the cap, divided by 1000: 100 × 10,000 /
  // 1000 = 1000. Level 8 has no cash band, so it pays coins, 8 × 100.
  EXPECT_EQ(Draw(Cash, 3), Prize(Cash, 1000));
  EXPECT_EQ(Draw(Cash, 4), Prize(Cash, 5000)) << "a band's own limit belongs to the next band";
  EXPECT_EQ(Draw(Cash, 8), Prize(Coins, 800));

  // Five cents are left below the cap: 500 × 5 / 1000 = 2.5.
  player().Dollar.Value = 9995;
  EXPECT_EQ(Draw(Cash, 4), Prize(Cash, 2)) << "2.5 rounds to even";
  player().Dollar.Value = 33'000;
  EXPECT_EQ(Draw(Cash, 1), Prize(Coins, 100));
  // The first reward and the daily gift do not count against the cap. They leave 1,000 cents of
  // room here, which gives 100 × 1,000 / 1000 = 100.
  player().FirstRewardDollar.Value = 4000;
  player().IsGetDailyGift = 1;
  EXPECT_EQ(Draw(Cash, 1), Prize(Cash, 100));

  // Fewer than 5 cash rewards fall under the first cap and 5 to 9 under the second. From 10 on
  // there is no cap value, so the limit is 0.
  for (const auto& [received, cap] : {std::pair{4, 10'000}, {5, 50'000}, {10, 0}, {20, 0}}) {
    player().GetDollarTimes.Value = received;
    EXPECT_EQ(rewards().GetDollarLimit(), cap) << received;
  }
}

// The counts are running totals: the first cube pays 70, the second and third pay 30, and the
// fourth is drawn by weight. Level 20 lies outside the usual bands, yet the fixed rate still lets
// the cube appear.
TEST_F(RewardTest, ACampaignPlayersFirstRewardCubesPayFixedCash) {
  using enum CubeRewardKind;
  rewards().FirstRandomCount = {1, 3};
  rewards().FirstRandomRate = {1000, 1000};
  rewards().FirstRandomDollar = {70, 30};
  EXPECT_TRUE(rewards().CheckIsShowRandomReward(20));
  for (const Prize& expected :
       {Prize(Cash, 70), Prize(Cash, 30), Prize(Cash, 30), Prize(Wild, 1)}) {
    EXPECT_EQ(Draw(Wild, 5), expected);
    player().GetRandomTimes.AddValue();
  }
}

TEST_F(RewardTest, AnOrganicPlayerGetsNeitherCashNorSkins) {
  using enum CubeRewardKind;
  player().IsOrganicUser = true;
  std::set<Prize> prizes;
  // Both kinds are replaced, by coins at 2 × 100 or by one charge of a skill. A set keeps each
  // distinct prize once, so the whole range can be compared.
  for (int i = 0; i < 100; ++i) prizes.insert({Draw(Cash, 2), Draw(SkinPiece, 2)});
  EXPECT_THAT(prizes,
              ElementsAre(Prize(Coins, 200), Prize(Wild, 1), Prize(Refresh, 1), Prize(Hammer, 1)));

  ScoreCtr::Instance().Score = 500;
  rewards().GetGameResult();
  EXPECT_EQ(rewards().DollarResult, 0);
  EXPECT_EQ(rewards().SpecialResultCount, 2);
}

TEST_F(RewardTest, SkinPiecesComeFromTheChosenThemesAndStopThreeShort) {
  // The chosen themes are set before the launch and must survive it. The fixed first cash rewards
  // are then cleared, as they would take the place of the skin draws.
  player().SetSelectGame({5100, 5300, 5900});
  Launch(0,
         {{"skin", "id,5101,5102,5201,5301\rcount,5,6,9,7\rgameName,a,a,b,c\rskinName,w,x,y,z"}});
  player().IsOrganicUser = false;
  rewards().FirstRandomCount.clear();
  for (int i = 0; i < 200; ++i) {
    // Once no piece can be given, the draw turns into another kind, and that result must not be
    // added as a skin.
    if (Draw(CubeRewardKind::SkinPiece, 2).first == CubeRewardKind::SkinPiece) {
      player().DoAddFaceData(rewards().RandomFaceRewardIndex, 1);
    }
  }
  std::vector<int> owned;
  for (const auto& [id, skin] : player().GameFaceData) owned.push_back(skin.Value);
  // Skins needing 5, 6 and 7 pieces stop at 2, 3 and 4. The third skin belongs to theme 5200,
  // which was not chosen, and stays at 0.
  EXPECT_THAT(owned, ElementsAre(2, 3, 0, 4));
}

// A limit belongs to the band below it, so 100 still pays like 99 in cash while 101 pays 100 × 10.
// In the lowest band the cash is 1 × 10, which is under the limit of 50 and so gains 7. Coins add
// up as 1, 1 + 20 and 1 + 20 + 300. Past the last limit there is no cash, and the skill is -1.
TEST_F(RewardTest, AFinishedGamePaysByItsScore) {
  const struct {
    int64_t score;
    // Coins, cents, the skill and its charges.
    std::array<int, 4> paid;
  } kGames[] = {
      {99, {1, 10 + 7, 0, 0}},   {100, {21, 10 + 7, 0, 0}}, {101, {21, 1000, 1, 2}},
      {5000, {321, 2000, 2, 3}}, {5001, {321, 0, -1, 0}},
  };
  for (const auto& game : kGames) {
    ScoreCtr::Instance().Score = game.score;
    rewards().GetGameResult();
    EXPECT_EQ((std::array{rewards().CoinResult, rewards().DollarResult, rewards().SpecialResultType,
                          rewards().SpecialResultCount}),
              game.paid)
        << game.score;
  }
}

}  // namespace
}  // namespace plinkora::game
