/*
 * Checks the chain of missions from its start at a balance threshold to its last entry. Progress
 * is the growth of a stored counter since the mission began, so the record keeps the counter's
 * value at that moment. Tests write counters straight into the store and call Restart, which reads
 * them back and sets up the chain again.
 */
#include "game/screens/redemption/deem_mission_ctr.h"

#include "game/player_test.h"

namespace plinkora::game {
namespace {

// A chain of three: ten merges, one revive, and the last.
class MissionTest : public PlayerTest {
 protected:
  void SetUp() override { Restart(); }

  void Restart() {
    Launch(0, {{"mission",
                "missionType,8001,8007,8005\rmissionCount,10,1,100\r"
                "missionDis,Merge,Revive,Never\rcompletion,1000,8000,9500"}});
    // The player is made a campaign player after Launch and before the chain is set up, since
    // Launch starts with new player data.
    player().IsOrganicUser = false;
    chain().InitMission();
  }

  static DeemMissionCtr& chain() { return DeemMissionCtr::Instance(); }
};

TEST_F(MissionTest, TheChainRunsAcrossRestartsUpToALastMissionThatNeverCompletes) {
  store().SetInt("composeTimes", 40);
  Restart();
  player().DoAddDollar(GameConfig::Instance().DeemValue, ShowType::Nil);
  EXPECT_TRUE(chain().IsShowGuide);
  // The record is compared as exact text, so a change to a field's name, order or type shows here.
  // It holds 40 as the start value, so a counter of 49 is progress 9 out of 10.
  EXPECT_EQ(store().GetString("currentMissionStr"),
            R"({"MissionType":8001,"MissionId":0,"MissionCount":10,"MissionMes":"Merge",)"
            R"("MissionCompletion":1000,"MissionStartValue":40,"MissionRewardValue":0,)"
            R"("MissionRewardType":0,"MissionStarCount":0,"IsComplete":false})");

  store().SetInt("composeTimes", 49);
  Restart();
  EXPECT_FALSE(chain().IsShowGuide);
  EXPECT_EQ(chain().GetCurrentMissionValue(), 9);
  EXPECT_FALSE(chain().CheckIsMissionComplete(false));

  player().ComposeTimes.AddValue();
  // One more merge makes it 10 of 10 and the first call moves on. The second call meets the revive
  // mission at 0 of 1 and leaves it in place.
  chain().FinishMission();
  chain().FinishMission();
  EXPECT_EQ(chain().CurrentMission->MissionId, 1) << "a second tap finishes nothing";

  player().ReviveTimes.AddValue();
  chain().FinishMission();
  store().SetInt("skillUseTimes", 500);
  Restart();
  EXPECT_EQ(chain().CompleteCount, 2);
  // The counter of 500 is far above the 100 asked for, yet the value shown stays at 90, so the
  // last mission remains open.
  EXPECT_EQ(chain().GetCurrentMissionValue(), 90);
  EXPECT_FALSE(chain().CheckIsMissionComplete(false));
}

TEST_F(MissionTest, ABalanceFoundAtTheThresholdStartsTheChainQuietly) {
  EXPECT_EQ(store().Get("startMission"), StoredSettings::Value(0));
  // The balance is put into the store directly, so the chain starts while loading and not through
  // DoAddDollar, and no guide is shown.
  store().SetInt("3001", GameConfig::Instance().DeemValue);
  Restart();
  EXPECT_EQ(store().GetInt("startMission"), 1);
  EXPECT_FALSE(chain().IsShowGuide);
}

// Broken JSON, a root that is no object, missing fields, a count stored as text, a negative id and
// a start value of 2^32, too large for an int, lead back to the first mission. An id past the end
// of the table gives the last one.
TEST_F(MissionTest, ADamagedRecordGivesAMissionOfTheTable) {
  const std::pair<const char*, const char*> kRecords[] = {
      {"{", "Merge"},
      {"[1]", "Merge"},
      {"{}", "Merge"},
      {R"({"MissionCount":"5"})", "Merge"},
      {R"({"MissionCount":5,"MissionId":-1})", "Merge"},
      {R"({"MissionCount":5,"MissionStartValue":4294967296})", "Merge"},
      {R"({"MissionCount":5,"MissionId":2147483647})", "Never"},
  };
  for (const auto& [record, mission] : kRecords) {
    store().SetString("currentMissionStr", record);
    Restart();
    EXPECT_EQ(chain().CurrentMission->MissionMes, mission) << record;
  }
}

}  // namespace
}  // namespace plinkora::game
