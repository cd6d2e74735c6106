/*
 * Checks what the player's data keeps across starts. The tests change the player through its own
 * methods or damage the store directly, then call Launch to start again from what is stored. Its
 * first argument is the time since the first start, not since the previous one. The store shows
 * what was saved locally, while Uploaded shows what reached the backend, and the two differ on
 * purpose for spending.
 */
#include "game/board/player/game_data.h"

#include <limits>

#include <gmock/gmock.h>

#include "backend/tavoro.h"
#include "game/player_test.h"
#include "game/screens/redemption/deem_mission_ctr.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stored = StoredSettings::Value;

constexpr int kMaxInt = std::numeric_limits<int>::max();
// The first start is on 15 June.
constexpr int kFirstDay = 166;

int64_t Uploaded(const std::string& asset) {
  return backend::Tavoro::Application().GetAsset(asset);
}

TEST_F(PlayerTest, AFirstStartWritesEveryKey) {
  EXPECT_TRUE(player().IsNewPlayer);
  EXPECT_TRUE(player().DateData.IsNewDay);
  // The id is 32 lowercase hexadecimal digits.
  EXPECT_THAT(store().GetString("userId"), testing::MatchesRegex("[0-9a-f]{32}"));
  for (const char* key :
       {"3002", "3001", "firstRewardDollar", "wildSkill", "refreshSkill", "hammerSkill", "coinCost",
        "adPlayTimes", "loginTimes", "shootTimes", "composeTimes", "composeTimes_2048",
        "skillUseTimes", "ReviveTimes", "getDollarTimes", "getRandomTimes", "2048_daily_gift",
        "2048_face_show"}) {
    EXPECT_EQ(store().Get(key), Stored(0)) << key;
  }
  // The keys that don't start at the integer 0. The best score is text, "0", unlike the counters.
  const std::pair<const char*, Stored> kOthers[] = {
      {"InstallDate", kFirstDay}, {"lastLoginDate", kFirstDay}, {"totalAdTimes", 60},
      {"showGiftTimes", 9999},    {"2048_myName", "Guest"},     {"maxScore", "0"}};
  for (const auto& [key, value] : kOthers) EXPECT_EQ(store().Get(key), value) << key;
}

TEST_F(PlayerTest, ARestartBringsEverythingBack) {
  const std::string id = player().UserId;
  player().DoAddCoin(700, ShowType::Nil);
  player().DoAddSkill(SkillKind::Hammer, 3);
  player().ShootTimes.AddValue();
  // 5203 is a face the game knows. 4242 is not, so adding it leaves no key in the store.
  player().DoAddFaceData(5203, 2);
  player().DoAddFaceData(4242, 2);
  // Out of numerical order on purpose: the chosen order must survive the restart.
  player().SetSelectGame({5900, 5100, 5500});
  player().SetUserName("Ada");
  EXPECT_EQ(store().GetString("2048_select_game"), "[5900,5100,5500]");
  EXPECT_EQ(store().GetInt("kestle_vorn_5203"), 2);
  EXPECT_FALSE(store().HasKey("kestle_vorn_4242"));

  Launch();
  EXPECT_FALSE(player().IsNewPlayer);
  EXPECT_EQ(player().UserId, id);
  EXPECT_EQ(player().Coin.Value, 700);
  EXPECT_EQ(player().SkillCharges(SkillKind::Hammer), 3);
  EXPECT_EQ(player().ShootTimes.Value, 1);
  EXPECT_EQ(player().GameFaceData.at(5203).Value, 2);
  EXPECT_EQ(player().isShowFace, 1);
  EXPECT_THAT(player().SelectGames, ElementsAre(5900, 5100, 5500));
  EXPECT_EQ(player().UserName, "Ada");
}

TEST_F(PlayerTest, OnlyALaterDayCountsAsALoginAndRefillsTheVideos) {
  // Each start is set against the latest day seen. 15 June is day 166, so 199 days later is day
  // 365, 31 December, and 200 days later is 1 January. Setting the clock back is not a new day,
  // even across a year's end.
  const struct {
    const char* what;
    int64_t later;
    bool newDay;
  } kStarts[] = {
      {"the same day", 11 * kHour, false},
      {"past midnight", 13 * kHour, true},
      {"a clock set back", -kDay, false},
      {"31 December", 199 * kDay, true},
      {"1 January", 200 * kDay, true},
      {"1 January a year on", 565 * kDay, true},
      {"a clock set back into the old year", 564 * kDay, false},
  };
  int logins = 0;
  for (const auto& start : kStarts) {
    SCOPED_TRACE(start.what);
    // Written before each start, so a refill to 60 can be told from a count that was left alone.
    store().SetInt("totalAdTimes", 7);
    Launch(start.later);
    logins += start.newDay ? 1 : 0;
    EXPECT_EQ(player().LoginTimes.Value, logins);
    EXPECT_EQ(player().TotalAdTimesLeft, start.newDay ? 60 : 7);
  }
}

TEST_F(PlayerTest, ASaveWithoutAYearStillSeesTheNewYear) {
  // Without a year the day number alone decides, and on the same day it must not report a new one.
  store().DeleteKey("lastLoginYear");
  Launch();
  EXPECT_FALSE(player().DateData.IsNewDay);

  Launch(199 * kDay);
  // From day 365 to day 1 the number falls, yet this has to count as a new day although no year is
  // stored.
  store().DeleteKey("lastLoginYear");
  Launch(200 * kDay);
  EXPECT_TRUE(player().DateData.IsNewDay);
}

TEST_F(PlayerTest, ALostIdIsMadeAgainAndKeepsTheBalances) {
  player().DoAddCoin(700, ShowType::Nil);
  store().DeleteKey("userId");
  Launch();
  // A missing id does not make the player new, so the coins aren't reset along with it.
  EXPECT_FALSE(player().IsNewPlayer);
  EXPECT_EQ(player().Coin.Value, 700);
  EXPECT_EQ(player().UserId.size(), 32U);
}

TEST_F(PlayerTest, ADamagedValueFallsBackAlone) {
  player().DoAddCoin(700, ShowType::Nil);
  ScoreCtr::Instance().SetMaxCombo(4);
  // From here on: integers where text belongs, text where a number belongs, a negative charge, a
  // number too large for its type and digits with a letter after them. Each falls back to its
  // default while the coins and the combo stay.
  store().SetInt("userId", 5);
  store().SetInt("2048_myName", 5);
  store().SetString("hammerSkill", "many");
  store().SetInt("wildSkill", -3);
  store().SetString("2048_publicTimeStamp", "99999999999999999999999");
  store().SetString("maxScore", "12x");

  Launch();
  EXPECT_EQ(player().Coin.Value, 700);
  EXPECT_EQ(ScoreCtr::Instance().MaxCombo, 4);
  EXPECT_EQ(player().UserId.size(), 32U);
  EXPECT_EQ(player().UserName, "Guest");
  EXPECT_EQ(player().Hammer.Value, 0);
  EXPECT_EQ(player().Wild.Value, 0);
  EXPECT_EQ(player().LastPublicTimeStamp, 0);
  EXPECT_EQ(ScoreCtr::Instance().MaxScore, 0);

  // In turn: text cut short, an object, a single entry, a repeated theme, two numbers that aren't
  // themes and a string among the numbers. One bad entry discards the whole choice.
  for (const char* themes : {"[5100,", "{}", "[5100]", "[5100,5100,5200]", "[5100,5200,6000]",
                             "[5100,5200,5301]", R"([5100,5200,"5300"])"}) {
    store().SetString("2048_select_game", themes);
    Launch();
    EXPECT_THAT(player().SelectGames, IsEmpty()) << themes;
  }
}

TEST_F(PlayerTest, BalancesSaturateAndOnlyGainsAreUploaded) {
  player().DoAddCoin(250, ShowType::Nil);
  // One more than the balance is refused and takes nothing, so 250 - 200 leaves 50. The upload
  // stays at 250 because spending isn't sent.
  EXPECT_FALSE(player().Coin.SubValue(251, ShowType::Nil));
  EXPECT_TRUE(player().Coin.SubValue(200, ShowType::Nil));
  EXPECT_EQ(store().GetInt("3002"), 50);
  EXPECT_EQ(Uploaded("3002"), 250);

  // 50 plus the largest int stops at the largest int and doesn't wrap to a negative balance.
  player().DoAddCoin(kMaxInt, ShowType::Nil);
  EXPECT_EQ(player().Coin.Value, kMaxInt);

  LangCtr::Instance().InitLanguege("in-ID");
  player().IsOrganicUser = false;
  player().DoAddDollar(259, ShowType::Nil);
  // 259 arrives as 25: a tenth, cut down and not rounded to 26.
  EXPECT_EQ(Uploaded("3001"), 25);
}

TEST_F(PlayerTest, CashIsForCampaignPlayersAndEachThresholdActsOnce) {
  DeemMissionCtr& missions = DeemMissionCtr::Instance();
  // An organic player gains no cash, however large the amount.
  player().DoAddDollar(200'000, ShowType::Nil);
  EXPECT_EQ(player().Dollar.Value, 0);

  player().IsOrganicUser = false;
  player().LoginTimes.AddValue();
  // One short of 5000, and the gift counter is still untouched.
  player().DoAddDollar(4999, ShowType::Nil);
  EXPECT_EQ(store().GetInt("showGiftTimes"), 9999);
  player().DoAddDollar(1, ShowType::Nil);
  player().LoginTimes.AddValue();
  EXPECT_EQ(missions.IsStartMission, 0);

  player().DoAddDollar(kMaxInt, ShowType::Nil);
  EXPECT_EQ(store().GetInt("showGiftTimes"), 1);
  EXPECT_EQ(missions.IsStartMission, 1);
  // Cleared by hand, so that a second start of the mission would show. The balance is already at
  // its ceiling and adding to it must not set the flag again.
  missions.IsShowGuide = false;
  player().DoAddDollar(1, ShowType::Nil);
  EXPECT_FALSE(missions.IsShowGuide);
}

TEST_F(PlayerTest, SkillsSpendChargesAndCoolDownApart) {
  // The remaining cool-downs in the order wild, refresh, hammer.
  const auto coolDowns = [] {
    return std::array{player().CheckCanLockSkill(SkillKind::Wild),
                      player().CheckCanLockSkill(SkillKind::Refresh),
                      player().CheckCanLockSkill(SkillKind::Hammer)};
  };
  player().DoAddSkill(SkillKind::Refresh, 1);
  // Wild has no charge and 4 is no known skill; both are refused, and the one refresh charge is
  // still there to spend.
  EXPECT_FALSE(player().DoUseSkill(SkillKind::Wild));
  EXPECT_FALSE(player().DoUseSkill(SkillKind{4}));
  EXPECT_TRUE(player().DoUseSkill(SkillKind::Refresh));
  EXPECT_FALSE(player().CheckCanUseSkill(SkillKind::Refresh));

  // The skillCd row gives cool-downs of 3, 4 and 5. Starting refresh alone sets it to 4, and one
  // ChangeSkillLimit brings it to 3 while the others stay at 0.
  Launch(0, {{"config", "sameRate,1\rskillCd,3,4,5"}});
  player().SetOriginalPlaerSkillLimit();
  player().InitSkilllimit(SkillKind::Refresh);
  player().ChangeSkillLimit();
  EXPECT_THAT(coolDowns(), ElementsAre(0, 3, 0));
  // -1 starts the cool-downs of the three skills together, replacing the 3 that refresh had left.
  player().InitSkilllimit(-1);
  EXPECT_THAT(coolDowns(), ElementsAre(3, 4, 5));
}

TEST_F(PlayerTest, TheBestScoreIsStoredAndMirroredToTheBackend) {
  // The backend already holds 900. It must end at 1250, the best score itself, and not at 900 +
  // 1250 = 2150.
  backend::Tavoro::Application().AddAsset("2048_maxScore", 900);
  ScoreCtr::Instance().AddScore(1250);
  EXPECT_EQ(store().GetString("maxScore"), "1250");
  EXPECT_EQ(Uploaded("2048_maxScore"), 1250);

  Launch();
  ScoreCtr& score = ScoreCtr::Instance();
  score.AddScore(1249);
  EXPECT_FALSE(score.IsGetNewMaxScore);
  // The running score began at 0 after the restart, so this makes 1250. Equalling the stored best
  // already counts as a new one.
  score.AddScore(1);
  EXPECT_TRUE(score.IsGetNewMaxScore);
  // The sum would overflow, so it stops at the largest value.
  score.AddScore(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(score.MaxScore, std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace plinkora::game
