/*
 * Checks the gift countdowns across restarts of the app at chosen moments. A test makes a choice,
 * launches again at a later or earlier time on the same stored data, and reads what is left.
 * DoChangeInKindTime stands for one second of play and also carries a finished stage over to the
 * next.
 */
#include "game/screens/inkind/in_kind_ctr.h"

#include "game/player_test.h"

namespace plinkora::game {
namespace {

// Two gifts, and three stages of an hour each.
class InKindTest : public PlayerTest {
 protected:
  void SetUp() override { LaunchAt(0); }

  // The stamp is set after Launch, so the gift data is set up before the new start time replaces
  // the old one.
  void LaunchAt(int64_t later) {
    Launch(later, {{"gift",
                    "name,Kite,Drum\rstageName,a,b,c\rstageTime,3600,3600,3600\r"
                    "adTime,3000\radLimit,5"}});
    player().SetPublicTimeStamp();
  }

  static InKindCtr& gift() { return InKindCtr::Instance(); }
};

// Ten of the 24 hours pass while the app is closed, leaving 14, and one tick takes a second more.
// A start at an earlier time changes nothing, and an absence of 100,000 days stops at 0 instead of
// going below it.
TEST_F(InKindTest, TheWaitRunsWhileTheGameIsClosedButNotBackwards) {
  gift().ChooseToWait(1);
  LaunchAt(10 * kHour);
  EXPECT_EQ(gift().ChooseRewardIndex, 1);
  EXPECT_EQ(gift().ChooseWaitTime, 14 * 3600);
  gift().DoChangeInKindTime();

  LaunchAt(9 * kHour);
  EXPECT_EQ(gift().ChooseWaitTime, 14 * 3600 - 1);
  EXPECT_FALSE(gift().CheckShowGuide());

  LaunchAt(100'000 * kDay);
  EXPECT_EQ(gift().ChooseWaitTime, 0);
  EXPECT_EQ(gift().InkindState, InKindState::Waiting);
  EXPECT_TRUE(gift().CheckShowGuide());
}

// Two hours away finish the one-hour stage, but the next begins only at the tick, and with its
// full time. A booster takes 3000 s, leaving 600, and the second ends the stage. Two boosters
// bring the limit from 5 to 3, and the next day restores it.
TEST_F(InKindTest, TimeAwayAndBoostersEndOneStageEachAndTheLastIsNeverLeft) {
  gift().StartInKindStep();
  LaunchAt(2 * kHour);
  EXPECT_EQ(gift().StepIndex, 0);
  EXPECT_TRUE(gift().CheckShowGuide());
  gift().DoChangeInKindTime();
  EXPECT_EQ(gift().StepIndex, 1);
  EXPECT_EQ(gift().GetCurrentTimeRate(), 1.f);

  gift().DoBooster();
  EXPECT_EQ(store().GetInt("2048_currentStepTime"), 600);
  gift().DoBooster();
  gift().DoChangeInKindTime();
  LaunchAt(2 * kHour);
  EXPECT_EQ(gift().StepIndex, 2);
  EXPECT_EQ(gift().CurrentStepTime, 3600);
  EXPECT_EQ(gift().AdLimit, 3);

  LaunchAt(kDay);
  gift().DoChangeInKindTime();
  EXPECT_EQ(gift().AdLimit, 5);
  EXPECT_EQ(gift().StepIndex, 2);
  EXPECT_EQ(gift().CurrentStepTime, 0);
  EXPECT_FALSE(gift().CheckShowGuide());
}

// A state or gift index out of range goes back to the first, while the stage is limited to 0 to 2
// and its time to 0 to 3600, which gives the rates 0 and 1.
TEST_F(InKindTest, StoredValuesThatTheTablesDoNotHoldAreBroughtWithinThem) {
  for (const int stored : {-7, 2'000'000'000}) {
    for (const char* key :
         {"2048_inkindState", "2048_chooseIndex", "2048_stepIndex", "2048_currentStepTime"}) {
      store().SetInt(key, stored);
    }
    LaunchAt(0);
    EXPECT_EQ(gift().InkindState, InKindState::Choosing);
    EXPECT_EQ(gift().ChooseRewardIndex, 0);
    EXPECT_EQ(gift().StepIndex, stored < 0 ? 0 : 2);
    EXPECT_EQ(gift().GetCurrentTimeRate(), stored < 0 ? 0.f : 1.f);
  }
}

}  // namespace
}  // namespace plinkora::game
