/*
 * Checks how table texts turn into the settings that GameConfig, RewardCtr, DeemMissionCtr and
 * other shared objects hold. A table is a set of rows, each a key followed by values between
 * commas. The tests start the app with some tables replaced, then read those objects and the log.
 * Loading is all or nothing: one bad row in one table makes the whole set give way to the built-in
 * one. The language has to be set before loading, because gift and mission texts follow it.
 */
#include "game/board/tables/io_ctr.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/player_test.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/core/strings.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using TablesTest = PlayerTest;

// Part of the message that the loader logs when it gives up on the supplied tables. It has to
// match the loader's wording, since the tests look for its absence.
constexpr std::string_view kFallback = "Using the built-in tables";

// Spaces, tabs, carriage returns and blank lines around later rows disappear, and unknown keys are
// ignored. For a single value the last row wins, so adCd ends at 30, while repeated sameRate rows
// are joined into 70, 80. Empty items are skipped, so "10,,20," gives two numbers.
TEST_F(TablesTest, RowsAreCleanedJoinedAndRouted) {
  Launch(0,
         {{"config",
           "reviveRow ,9\r\n adCd , 10\r\n\r\nadCd,\t30\r\ninsertShotCount,3|6\r\n"
           "score,10,,20,\r\nsameRate,70\r\nsameRate,80\r\nsameAddRate,1,2\r\n"
           "coinPrice,1,2,3\r\nfirstScore,9,7\r\nfirstDollarCount,90,70,1\r\nunknown,x"},
          {"mission", "missionType,8001\rmissionDis,Two words\rmissionCount,5\rcompletion,1"},
          {"skin", "id,5101,5102,5201\rcount,5,6,7\rgameName,A,A,B\rskinName,x,y,z z"},
          {"end", "coinCount,1\rmulCount,1,2,3,4,5\rmulWeight,9\rweight1,1,2\rcount1,5,6\rcount"}});
  // Stops the test here, because after a fallback the checks below would be comparing built-in
  // values.
  ASSERT_FALSE(Logged(kFallback));

  const GameConfig& config = GameConfig::Instance();
  EXPECT_EQ(config.ReviveRaws, 3) << "the first line is not cleaned";
  EXPECT_EQ(config.InsertAdCD, 30);
  EXPECT_THAT((std::array{config.WildCost, config.RefreshCost, config.HammerCost}),
              ElementsAre(1, 2, 3));
  // The two limits share one value and are split at the bar, 3|6.
  EXPECT_EQ(IVCtr::Instance().AdShootCount1, 3);
  EXPECT_EQ(IVCtr::Instance().AdShootCount2, 6);

  const RewardCtr& rewards = RewardCtr::Instance();
  EXPECT_THAT(rewards.NumberLimitList, ElementsAre(10, 20));
  EXPECT_THAT(rewards.NumberBaseRate, ElementsAre(70, 80));
  EXPECT_EQ(rewards.rightNumberRate, 70);
  // A replaced table stands on its own: a row it leaves out gives an empty list, not the built-in
  // one.
  EXPECT_THAT(rewards.DollarLimit, IsEmpty());
  // Scores and amounts are paired by position, 9 with 90 and 7 with 70. The third amount has no
  // score and is dropped, and the entries come out ordered by score.
  EXPECT_THAT(rewards.MaxScoreRewardDic, ElementsAre(Pair(7, 70), Pair(9, 90)));
  EXPECT_THAT(rewards.SpecialRewardWeights, ElementsAre(ElementsAre(1, 2)));
  // Rows whose keys start with "count" are collected in order, so the bare "count" adds an empty
  // list after 5, 6.
  EXPECT_THAT(rewards.SpecialRewardCount, ElementsAre(ElementsAre(5, 6), IsEmpty()));

  EXPECT_THAT(DeemMissionCtr::Instance().MissionMes, ElementsAre("Two words"));
  // Skins are counted by the hundreds of their id: 5101 and 5102 fall in the first place and 5201
  // in the second.
  EXPECT_THAT(player().FaceCount, ElementsAre(2, 1, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(player().GameFaceData.at(5201).FaceName, "z z");
}

// Each row breaks one rule. Among them are text where a number belongs, a number too large for an
// int, too few values, a negative price, a repeated score or id, a gap in the ids, and a stage of
// no length. Two weights of 2,000,000,000 each fit an int, but their sum does not.
TEST_F(TablesTest, AnyFaultNamesItsRowAndLeavesOnlyBuiltInValues) {
  // The row takes the place of its built-in namesakes.
  const std::pair<std::string, std::string> kFaults[] = {
      {"config", "adCd,soon"},
      {"config", "adCd,99999999999"},
      {"config", "coinPrice,1,2"},
      {"config", "coinPrice,1,2,-3"},
      {"config", "insertShotCount,5"},
      {"config", "insertShotCount,0|4"},
      {"config", "insertShotCount,9|4"},
      {"config", "sameRate"},
      {"config", "sameAddRate,1"},
      {"config", "firstScore,7,7"},
      {"config", "firstDollarCount,1"},
      {"mission", "missionCount"},
      {"mission", "missionDis,only one"},
      {"random", "rate,1"},
      {"random", "weight,1,1,1,1,1,1,1"},
      {"random", "weight,2000000000,2000000000"},
      {"random", "mulCount,2000,3000"},
      {"random", "firstDollar,1"},
      {"skin", "id,5101,6001"},
      {"skin", "id,5101,5101"},
      {"skin", "id,5101,5103"},
      {"skin", "count,0"},
      {"end", "coinCount,1"},
      {"end", "count2,1"},
      {"gift", "name"},
      {"gift", "stageTime,60,60,0,60,60"},
      {"gift", "stageTime,60"},
  };
  const ControlData builtIn = IOCtr::BuiltInControlData();
  // Read while the fixture's own launch on the built-in tables is still in force, before the loop
  // replaces it.
  const int builtInRows = GameConfig::Instance().ReviveRaws;
  for (const auto& [table, row] : kFaults) {
    SCOPED_TRACE(fmt::format("{}: {}", table, row));
    const std::string key = Split(row, ",").front();
    ControlData tables = builtIn;
    std::string& text = tables[table];
    // With a line break in front, the first row can also be found by the "\nkey," pattern used
    // below.
    text.insert(0, "\r\n");
    // A row that pairs up by order stays in its place.
    const std::string keyed = fmt::format("\n{},", key);
    // The position is taken before the built-in rows are renamed. It stays valid because nothing
    // ahead of the first match changes. Each key must exist in the built-in table: otherwise find
    // gives npos and insert throws.
    const size_t first = text.find(keyed);
    text = ReplaceAll(text, keyed, "\nunused,").insert(first, fmt::format("{}\r", row));
    // This row is valid by itself. If the built-in value still stands after the launch, the good
    // rows were dropped together with the bad one.
    tables["config"] += "\rreviveRow,6";

    Launch(0, tables);
    EXPECT_TRUE(Logged(fmt::format(R"(table "{}", row "{}")", table, key)));
    EXPECT_EQ(GameConfig::Instance().ReviveRaws, builtInRows);
    EXPECT_TRUE(player().IsGameDataInitSuccess);
  }
}

// Empty text, a root that is no object and a table that is no string end alike: "config" counts as
// missing. The app is started anew for each, so a message or a skin left from the previous round
// cannot satisfy the checks.
TEST_F(TablesTest, ControlDataThatHoldsNoTablesFallsBackToo) {
  for (const char* json : {"", "[1]", R"({"config": 5})"}) {
    StartEngine();
    IOCtr::InitTavoroConfig(IOCtr::ParseControlData(json));
    EXPECT_TRUE(Logged("table \"config\" is missing")) << json;
    EXPECT_EQ(player().GameFaceData.size(), 45U);
  }
}

TEST_F(TablesTest, EveryRegionHasSoundTablesAndAllItsTexts) {
  const struct {
    const char* locale;
    const char* firstGift;
    const char* truth;
  } kRegions[] = {
      {"en-US", "Teddy Bear", "nothing is paid out"},
      {"in-ID", "Boneka Beruang", "tidak ada yang dibayarkan"},
      {"pt-BR", "Ursinho", "nada é pago"},
      {"ru-RU", "Плюшевый мишка", "выплат нет"},
  };
  for (const auto& region : kRegions) {
    SCOPED_TRACE(region.locale);
    StartEngine();
    // The language is chosen before the tables are loaded, so that gift names and mission texts
    // are taken in it.
    LangCtr::Instance().InitLanguege(region.locale);
    IOCtr::InitTavoroConfig(IOCtr::BuiltInControlData());
    EXPECT_FALSE(Logged(kFallback));
    EXPECT_EQ(InKindCtr::Instance().RewardName.front(), region.firstGift);
    EXPECT_THAT(DeemMissionCtr::Instance().MissionMes.back(), HasSubstr(region.truth));

    const GameLang& texts = LangCtr::Instance().Message;
    EXPECT_THAT(texts.Rule.back(), HasSubstr(region.truth));
    for (const auto* two : {&texts.TryAgain, &texts.Merge}) EXPECT_EQ(two->size(), 2U);
    for (const auto* three : {&texts.Skill, &texts.SkillName, &texts.MissionGuide}) {
      EXPECT_EQ(three->size(), 3U);
    }
    // Going through pointers keeps this to one loop, and the trace set above tells which region
    // lacks a text.
    for (const auto* text :
         {&texts.SkillGet, &texts.Next, &texts.Continue, &texts.GiveUp, &texts.Spin, &texts.Claim,
          &texts.Buy, &texts.CashOut, &texts.Get, &texts.Nothanks, &texts.KeepGoing, &texts.Finish,
          &texts.Tomorrow, &texts.ADLoading, &texts.NoSkill, &texts.NotEnough,
          &texts.CoinNotEnough}) {
      EXPECT_FALSE(text->empty());
    }
  }
}

TEST_F(TablesTest, TheOlderLoaderReadsAllButTheGifts) {
  // The rates are copied before the restart, so they can be compared with what the older loader
  // fills in afterwards.
  const std::vector<int> rates = RewardCtr::Instance().RandomRewardRate;
  StartEngine();
  IOCtr::InitTavoroConfig_Old();
  EXPECT_EQ(RewardCtr::Instance().RandomRewardRate, rates);
  // The fixture's launch had filled the gift names, so an empty list also shows that the restart
  // cleared them.
  EXPECT_THAT(InKindCtr::Instance().RewardName, IsEmpty());
  EXPECT_TRUE(player().IsGameDataInitSuccess);
}

}  // namespace
}  // namespace plinkora::game
