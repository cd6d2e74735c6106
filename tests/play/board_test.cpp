/*
 * Plays the board through taps, drags and keys in a running game and checks the rules that come
 * out of it. A typical test deals a position drawn as text, acts on it, steps frames until input
 * unlocks, and compares the board, the score or the stored values with what is expected. Where a
 * popup interrupts the move, the test waits by the clock and answers the popup itself. Several
 * tests launch again in mid-move: the data folder survives that, so what comes back shows what had
 * been stored by then. The bot's audits check the resting board and the saved game.
 */
#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "bot/audit.h"
#include "game/board/effects/bollon.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/player/stored_keys.h"
#include "game/board/rules/local_cube_message.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "play/play_test.h"
#include "support/board_picture.h"

namespace plinkora::game {
namespace {

using test::Picture;

// Neighbours in the first column differ, so nothing merges by itself, and its seven cubes fill the
// seven rows. A shot there finds no free cell, even the default 2 that equals the lowest cube. The
// values add up to 36, which the test of the final count relies on.
const Picture kFullFirstColumn{"2 16 . . .", "4 . . . .",  "2 . . . .", "4 . . . .",
                               "2 . . . .",  "4c . . . .", "2 . . . ."};

class BoardTest : public test::PlayTest {
 protected:
  void SetUp() override { Launch(); }

  // These accessors look their object up at each call, so a test can go on using them after Launch
  // has restarted the game.
  static NumberCtr& Rules() { return NumberCtr::Instance(); }
  static GameData& Player() { return GameData::Instance(); }
  static StoredSettings& Stored() { return StoredSettings::Instance(); }
  static int64_t Score() { return ScoreCtr::Instance().Score; }
  static bool Locked() { return TouchCtr::Instance().IsShot; }
  static bool IsOpen(GamePanel id) { return UICtr::Instance().CheckPanelIsOpen(id); }
  // Reads the cubes from the rules' data, not from the nodes on screen, so a match here says
  // nothing about what is drawn.
  static Picture Shown() { return test::PictureOf(Rules().CubeData); }
  static Node& Part(std::string_view path) { return NumberBoardPop::Registered().node().At(path); }
  static Node& Column(int x) { return Part("TouchArea").Child(x); }
  static Node& Cube(int x, int y) { return NumberBoardPop::Registered().GetCube(x, y).node(); }
  static Node& Skill(const std::string& name) {
    // For example, "Hammer" gives Board/BottomBoard/AllSkill/HammerNode/Hammer.
    return Part("Board/BottomBoard/AllSkill/" + name + "Node/" + name);
  }

  // Sets up a position, in which no merge will draw a reward.
  static void Deal(const Picture& picture, std::string_view shot = "2") {
    // The data is replaced first and the views are refreshed from it afterwards; in the other
    // order they would show the previous position. No save is requested here, so a test that wants
    // this position back after a restart calls SaveLocalData itself.
    Rules().CubeData = test::BoardOf(picture);
    test::PutCube(Rules().ShootCubeData, std::string(shot));
    RewardCtr::Instance().randomCD = 1000;
    // From zero, a test can expect exactly the points that its own move adds.
    ScoreCtr::Instance().ResetScore();
    NumberBoardPop::Registered().UpdateAllCubes();
    NumberBoardPop::Registered().UpdateShootCube();
    NumberBoardPop::Registered().UpdateScore();
  }
  static void GrantSkills() {
    for (const SkillKind skill : kSkillKinds) Player().DoAddSkill(skill, 1);
  }

  // The number of frames for which input stays locked.
  int FramesLocked() {
    int frames = 0;
    // The cap keeps a lock that never opens from hanging the run. The count then comes back as 600
    // and the checks that follow have to catch it.
    for (; Locked() && frames < 600; ++frames) Step();
    return frames;
  }
  // Suits moves that finish by themselves. When a popup holds the move up, tests tap the column
  // and wait a fixed time instead, because the lock would otherwise run to the cap of
  // FramesLocked.
  void Shoot(int column) {
    Tap(Column(column));
    FramesLocked();
  }
  void Key(const std::string& name) {
    Input::Instance().QueueKey(name);
    // The key is only queued, so a frame has to run before the game can react to it.
    Step();
  }
};

TEST_F(BoardTest, AShotPlaysOutAndScoresTheSameAtEitherSpeed) {
  struct Case {
    std::string_view what;
    Picture before;
    std::string_view shot;
    int column;
    Picture after;
    int64_t score;
  };
  // Each merge scores the value it makes. In the chain, 4 meets 4, then 8, then 16, which gives 8
  // + 16 + 32 = 56. A cube with two equal neighbours doubles once for each, from 4 to 16, and
  // scores only the final 16. In the rising case the 2s make 4, the lower 8 moves up beside the
  // other 8 and they make 16, so 20 in all. The wild 8 takes on the 64 above it, whatever its own
  // number, and makes 128.
  const Case kShots[] = {
      {"no match", {"4 . . . ."}, "2", 0, {"4 . . . .", "2 . . . ."}, 0},
      {"one match", {"4 . . . ."}, "4", 0, {"8 . . . ."}, 8},
      {"two neighbours double twice", {"4 2 . . .", ". 4 . . ."}, "4", 0, {"16 2 . . ."}, 16},
      {"a chain up the column",
       {"16 . . . .", "8 . . . .", "4 . . . ."},
       "4",
       0,
       {"32 . . . ."},
       56},
      {"a cube that rises meets another", {". 2 8 . .", ". 8 . . ."}, "2", 0, {"4 16 . . ."}, 20},
      {"a wild cube scores nothing",
       {"2 . . . .", "64 . . . ."},
       "8w",
       0,
       {"2 . . . .", "128 . . . ."},
       0},
      {"a wild cube with no match stays wild", {}, "8w", 2, {". . 8w . ."}, 0},
  };
  for (const bool fast : {false, true}) {
    // The speed may change how long a move takes but neither its board nor its score, so both
    // passes share one table.
    fast ? Rules().SetDoubleSpeed() : Rules().SetSingleSpeed();
    for (const Case& each : kShots) {
      SCOPED_TRACE(each.what);
      Deal(each.before, each.shot);
      Shoot(each.column);
      EXPECT_EQ(Shown(), each.after);
      EXPECT_EQ(Score(), each.score);
      bot::AuditRestingBoard();
      bot::AuditSavedGame();
    }
  }
}

TEST_F(BoardTest, AQuietShotTakesItsStatedTime) {
  for (const auto& [fast, frames] : {std::pair{false, 26}, {true, 18}}) {
    fast ? Rules().SetDoubleSpeed() : Rules().SetSingleSpeed();
    Deal({});
    // Press and release are split so that the count starts at the release. The 0.2 seconds for
    // which the finger is held are not part of the 26 or 18 frames.
    host().Press(CenterOf(Column(2)));
    Wait(0.2);
    host().Release(CenterOf(Column(2)));
    EXPECT_EQ(FramesLocked(), frames);
  }
}

TEST_F(BoardTest, AChainCountsAsAComboAndCoolsTheSkills) {
  // The shot sets off four merges up the column: 256, 512, 1024 and 2048. The label shows 3, one
  // less than the number of merges, while MaxCombo and composeTimes both reach 4.
  Deal({"1024 . . . .", "512 . . . .", "256 . . . .", "128 . . . ."}, "128");
  Stored().SetInt("2048_grade", 1);
  // A known starting value, so that the fill of the skill's bar after the chain can be checked
  // exactly.
  Player().WildSkillLimit = 9;
  Shoot(0);
  EXPECT_EQ(Part("Board/CubeBoard/Combo/Value").Get<Text>().text(), "3");
  EXPECT_TRUE(Part("Board/CubeBoard/Fire").activeSelf());
  EXPECT_EQ(ScoreCtr::Instance().MaxCombo, 4);
  EXPECT_EQ(Stored().GetInt("composeTimes"), 4);
  EXPECT_EQ(Stored().GetInt("composeTimes_2048"), 1);
  // Levels are powers of two: 2048 is 2 to the 11th.
  EXPECT_EQ(Stored().GetInt("maxValueRecord_2048"), 11);
  EXPECT_EQ(Rules().MaxNumberLevel, 8);
  EXPECT_EQ(Skill("Compose").At<Image>("limit/Bar").fillAmount(), 0.5f);
  EXPECT_THAT(Rules().GetTopNumberValues(), testing::IsEmpty());
}

TEST_F(BoardTest, TheReleaseChoosesTheColumnAndOnlyWhileInputIsFree) {
  Deal({});
  Drag(CenterOf(Column(1)), CenterOf(Column(3)));
  // This tap comes while the first shot is still in flight. It must be dropped, not kept for
  // later, or a second cube would appear in column 0.
  Tap(Column(0));
  FramesLocked();
  EXPECT_EQ(Shown(), Picture({". . . 2 ."}));

  const Vec2 offBoard{5.f, 640.f};
  Deal({});
  // Letting go beside the board fires nothing, and the light stays on column 1, the last one the
  // finger was over. The opposite drag does fire, since only the place of the release counts.
  Drag(CenterOf(Column(1)), offBoard, 1);
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(Part("Board/CubeBoard/BoardLight").Child(1).activeSelf());
  Drag(offBoard, CenterOf(Column(4)), 1);
  FramesLocked();
  EXPECT_EQ(Shown(), Picture({". . . . 2"}));
}

TEST_F(BoardTest, ATapOnADialogNeverReachesTheBoard) {
  Deal({"2 4 8 . ."});
  UICtr::Instance().Show(GamePanel::RecordPop);
  Wait(0.5);
  // The press lands on the dialog and the release on the bare column, after the dialog has gone.
  // Although a drag from beside the board may fire, a press that belonged to a dialog must not.
  host().Press(CenterOf(Column(2)));
  UICtr::Instance().HideUIPanel(GamePanel::RecordPop);
  Wait(0.5);
  host().Release(CenterOf(Column(2)));
  EXPECT_FALSE(Locked());

  GrantSkills();
  // The hammer is armed before the dialog opens, so the tap at the cube's place would spend it if
  // it passed through.
  Tap(Skill("Hammer"));
  UICtr::Instance().Show(GamePanel::RecordPop);
  Tap(Cube(0, 0));
  EXPECT_EQ(Player().Hammer.Value, 1);
}

TEST_F(BoardTest, AShotLandsOnceHoweverSlowTheFrames) {
  Deal({"4 . . . ."}, "4");
  Tap(Column(0));
  // Frames this long jump over whole stages of the flight, and the log entry shows that the
  // timeout stepped in. Landing must still happen once: a second landing would leave more than the
  // single 8.
  for (int frame = 0; frame < 20; ++frame) host().engine().RunFrame(1.0);
  EXPECT_TRUE(Logged("CheckCubeTimeout"));
  EXPECT_EQ(Shown(), Picture({"8 . . . ."}));
  bot::AuditRestingBoard();
  // The preview cube must be back at its resting place, not left somewhere along its way.
  EXPECT_EQ(Part("Board/BottomBoard/NextCubeNode/Cube").localPosition(), Vec2());
}

TEST_F(BoardTest, GravityWaitsForEveryRewardPopup) {
  // The shot stops in the second row, under one 4c and beside the other, and doubles twice to 16.
  // Both swallowed cubes carried a prize, so two popups follow, worth 300 coins each.
  Deal({"4c 2 . . .", ". 4c . . ."}, "4");
  Tap(Column(0));
  for (const int coins : {300, 600}) {
    Wait(3);
    // The board is the same at both popups. The 16 stays in the second row with a gap above it,
    // and moves up only after the second claim.
    EXPECT_EQ(Shown(), Picture({". 2 . . .", "16a . . . ."}));
    Do("tap RandomPop/Claim");
    EXPECT_EQ(Player().Coin.Value, coins);
  }
  FramesLocked();
  EXPECT_EQ(Shown(), Picture({"16 2 . . ."}));
}

TEST_F(BoardTest, GravityWaitsForAFirstReachPopup) {
  Player().IsOrganicUser = false;
  // The pair makes 128, a level not reached before, so the prize popup opens while the new cube
  // still hangs in the second row.
  Deal({"64 . . . ."}, "64");
  Tap(Column(0));
  Wait(3);
  EXPECT_EQ(Shown(), Picture({". . . . .", "128a . . . ."}));
  Do("tap FirstRewardPop/Claim");
  FramesLocked();
  EXPECT_EQ(Shown(), Picture({"128 . . . ."}));
}

// A game stopped in the middle of a move comes back before it, so nothing that the move spent or
// reached may be stored before the move is.
TEST_F(BoardTest, AMoveStoresItsChargeAndItsBestLevelWithItsBoard) {
  GrantSkills();
  Player().SetOriginalPlaerSkillLimit();
  const Picture dealt{"2 8 . . .", "8 . . . .", "4 . . . ."};
  Deal(dealt);
  // Makes the dealt position the stored one, which is what a restart in mid-move has to return to.
  Rules().SaveLocalData();
  Wait(0.1);
  for (int restart = 0; restart < 2; ++restart) {
    if (restart > 0) Launch();
    EXPECT_EQ(Shown(), dealt);
    // On the second pass this shows that the charge spent before the restart was never stored,
    // because its move had not finished.
    EXPECT_EQ(Player().Hammer.Value, 1);
    Tap(Skill("Hammer"));
    Tap(Cube(0, 0));
    Wait(0.5);
    EXPECT_EQ(Player().Hammer.Value, 0);
  }
  // This time the move is allowed to end, so the restart that follows keeps the spent charge.
  FramesLocked();
  Launch();
  EXPECT_EQ(Player().Hammer.Value, 0);

  // A new best level waits for the prize for reaching it, which a restart brings back.
  Player().IsOrganicUser = false;
  // Two 64s make 128, which is level 7. The level counts in memory as soon as the popup is open,
  // yet a restart at that point brings the old record back.
  Deal({"64 . . . ."}, "64");
  Rules().SaveLocalData();
  Wait(0.1);
  const int record = Rules().MaxValueRecord;
  for (int restart = 0; restart < 2; ++restart) {
    if (restart > 0) Launch();
    EXPECT_EQ(Rules().MaxValueRecord, record);
    Player().IsOrganicUser = false;
    Tap(Column(0));
    Wait(3);
    // The test has to stop if the popup is absent, as the restart would then not fall between
    // reaching the level and being paid for it.
    ASSERT_TRUE(IsOpen(GamePanel::FirstRewardPop));
    EXPECT_EQ(Rules().MaxValueRecord, 7);
  }
  // Read while the popup is still open, so that the difference is the prize itself.
  const int cash = Player().Dollar.Value;
  Do("tap FirstRewardPop/Claim");
  FramesLocked();
  bot::AuditSavedGame();
  Launch();
  EXPECT_EQ(Rules().MaxValueRecord, 7);
  EXPECT_GT(Player().Dollar.Value, cash);

  // A wild cube is the whole of its skill's move, so it is stored at once.
  Tap(Skill("Compose"));
  Tap(Cube(0, 0));
  FramesLocked();
  Launch();
  EXPECT_TRUE(Rules().ShootCubeData.IsWildCube);
  EXPECT_EQ(Part("Board/BottomBoard/CubeShootNode/Cube").Get<Image>().sprite()->name(), "chess/x");
  EXPECT_EQ(Player().Wild.Value, 0);
}

TEST_F(BoardTest, AGameStoppedOnItsResultComesBackAtItsLastMoveAndPaysItLater) {
  Deal(kFullFirstColumn);
  Rules().SaveLocalData();
  Wait(0.1);
  for (int restart = 0; restart < 2; ++restart) {
    if (restart > 0) Launch();
    // The second pass starts from a restart on the open result screen. The game must be back
    // before its last shot, with the result still unpaid.
    EXPECT_EQ(Shown(), kFullFirstColumn);
    Tap(Column(0));
    Wait(2);
    Do("tap ContinuePop/Nothanks");
    Wait(6);
    ASSERT_TRUE(IsOpen(GamePanel::ResultPop));
  }
  const int coins = Player().Coin.Value;
  Do("tap ResultPop/Claim");
  EXPECT_GT(Player().Coin.Value, coins);
  Wait(1);
  EXPECT_EQ(Shown(), Picture());
  bot::AuditSavedGame();
  const int paid = Player().Coin.Value;
  // After the claim, the empty board and the payment are stored together. This restart must
  // neither bring the old game back nor pay again.
  Launch();
  EXPECT_EQ(Shown(), Picture());
  EXPECT_EQ(Player().Coin.Value, paid);
}

// The saved board from before a move still holds the cube that carries a prize, so a prize paid on
// the way must not be stored without the board that the move leaves.
TEST_F(BoardTest, APrizePaidInTheMiddleOfAMoveIsStoredOnlyWithItsBoard) {
  const Picture before{"4c 2 . . ."};
  Deal(before, "4");
  Rules().SaveLocalData();
  Wait(0.1);
  const int coins = Player().Coin.Value;
  for (int restart = 0; restart < 2; ++restart) {
    if (restart > 0) Launch();
    EXPECT_EQ(Shown(), before);
    // On the second pass the 300 coins claimed before the restart must be gone again. If they had
    // been stored, replaying the move would pay for the same cube twice.
    EXPECT_EQ(Player().Coin.Value, coins);
    Tap(Column(0));
    Wait(3);
    Do("tap RandomPop/Claim");
    EXPECT_EQ(Player().Coin.Value, coins + 300);
    ASSERT_TRUE(Locked()) << "the move ended before it could be stopped in the middle";
  }
  FramesLocked();
  Launch();
  EXPECT_EQ(Shown(), Picture({"8 2 . . ."}));
  // Claimed twice but kept once, since the first claim was lost with its unfinished move.
  EXPECT_EQ(Player().Coin.Value, coins + 300);
}

TEST_F(BoardTest, ASkillButtonArmsOffersOrExplains) {
  // With no charge in hand, the button offers a way to get one.
  Tap(Skill("Refresh"));
  EXPECT_TRUE(IsOpen(GamePanel::UtilsPop));
  UICtr::Instance().HideUIPanel(GamePanel::UtilsPop);
  Wait(0.5);

  GrantSkills();
  // A charge is there but the limit is not yet used up, so the button only shows a tip that names
  // the 3.
  Player().HammerSkillLimit = 3;
  Tap(Skill("Hammer"));
  EXPECT_FALSE(TouchCtr::Instance().IsHammer());
  EXPECT_THAT(TipCtr::Instance().GameTip->node().At<Text>("Value").text(), testing::HasSubstr("3"));

  Tap(Skill("Compose"));
  EXPECT_TRUE(TouchCtr::Instance().IsWild());
  Tap(Part("Board/BottomBoard/SkillBar/Close"));
  // Closing the bar disarms the skill and costs nothing.
  EXPECT_EQ(Player().Wild.Value, 1);
  bot::AuditRestingBoard();
}

TEST_F(BoardTest, NothingRunsIntoASkillThatIsActing) {
  struct Case {
    std::string skill;
    Picture before;
    Picture after;
  };
  // The hammer removes the 2, the column moves up, and the 8 now beside the other 8 makes 16 above
  // the 4. A rearrange leaves a lone cube where it was, and Compose changes the cube to be shot,
  // not the board. Compose has to stay last, because the check after the loop looks at that cube
  // and another Deal would replace it.
  const Case kSkills[] = {
      {"Hammer", {"2 8 . . .", "8 . . . .", "4 . . . ."}, {"16 . . . .", "4 . . . ."}},
      {"Refresh", {"4c . . . ."}, {"4c . . . ."}},
      {"Compose", {"4 . . . ."}, {"4 . . . ."}},
  };
  for (const Case& each : kSkills) {
    SCOPED_TRACE(each.skill);
    GrantSkills();
    Player().SetOriginalPlaerSkillLimit();
    Deal(each.before);
    const int used = Player().SkillUseTimes.Value;
    Tap(Skill(each.skill));
    Tap(Cube(0, 0));
    EXPECT_TRUE(Locked());
    // A second skill is tried while the first still holds the lock. Only one use may be counted,
    // and the board must show the first skill alone.
    Tap(Skill(each.skill == "Hammer" ? "Refresh" : "Hammer"));
    Tap(Cube(0, 0));
    FramesLocked();
    EXPECT_EQ(Shown(), each.after);
    EXPECT_EQ(Player().SkillUseTimes.Value, used + 1);
    bot::AuditRestingBoard();
  }
  EXPECT_EQ(Part("Board/BottomBoard/CubeShootNode/Cube").Get<Image>().sprite()->name(), "chess/x");
}

TEST_F(BoardTest, TheHammerWaitsForACubeOfTheBoardAndCollectsItsReward) {
  GrantSkills();
  Deal({"2c . . . .", "8 . . . ."});
  Tap(Skill("Hammer"));
  // An empty cell and the waiting cube are no targets. The hammer stays armed after both taps,
  // which the hit on the 2c below relies on.
  Tap(Cube(3, 3));
  Tap(Part("Board/BottomBoard/CubeShootNode/Cube"));
  EXPECT_FALSE(Locked());

  Tap(Cube(0, 0));
  Wait(3);
  // The hole stays open until the prize is claimed; only then does the 8 move up. Removing a cube
  // earns no points.
  EXPECT_EQ(Shown(), Picture({". . . . .", "8 . . . ."}));
  Do("tap RandomPop/Claim");
  FramesLocked();
  EXPECT_EQ(Shown(), Picture({"8 . . . ."}));
  EXPECT_EQ(Score(), 0);
}

TEST_F(BoardTest, ARearrangeMergesItsPairAndLeavesRewardsWithTheCell) {
  GrantSkills();
  Deal({"4 . . . .", "16 . . . .", "4 . . . .", "2 . . . ."});
  Tap(Skill("Refresh"));
  // With the skill in use, the tap on column 3 does not fire the waiting 2: no further cube turns
  // up in the result.
  Shoot(3);
  // The order of the cubes after a rearrange is not fixed, so the rows are compared as a set. The
  // two 4s, kept apart by the 16 before, must have become one 8.
  EXPECT_THAT(Shown(), testing::UnorderedElementsAre("8 . . . .", "16 . . . .", "2 . . . ."));

  // Ten different values cannot merge, so that board may only change its order, while the prize
  // stays at cell 0, 0 whichever cube comes to lie there. The empty board checks that a rearrange
  // with nothing to move still ends.
  for (const Picture& picture : {Picture{"2c 4 8 16 32", "64 128 256 512 1024"}, Picture{}}) {
    GrantSkills();
    Player().SetOriginalPlaerSkillLimit();
    Deal(picture);
    Tap(Skill("Refresh"));
    Shoot(3);
    EXPECT_EQ(Shown() == picture, picture.empty());
    EXPECT_EQ(Rules().CubeData.At(0, 0).HasReward(), !picture.empty());
    bot::AuditRestingBoard();
  }
}

TEST_F(BoardTest, AGameHasOneReviveThenItsCubesAreCountedAndTheNextBegins) {
  Deal(kFullFirstColumn);
  Tap(Column(0));
  Wait(1);
  EXPECT_EQ(Shown(), kFullFirstColumn);
  WatchVideo("ContinuePop/PlayAgain");
  FramesLocked();
  // The revive clears the three lowest rows and leaves the rest in place.
  EXPECT_EQ(Shown(), Picture({"2 16 . . .", "4 . . . .", "2 . . . .", "4 . . . ."}));
  EXPECT_EQ(Stored().GetInt("ReviveTimes"), 1);
  bot::AuditRestingBoard();

  // Still the same game, whose revive is spent. No offer has to be declined this time: the result
  // follows directly, and the score is the sum of the cubes left.
  Deal(kFullFirstColumn);
  Tap(Column(0));
  Wait(4);
  EXPECT_EQ(Score(), 36);
  // Ended, though the end is committed only with the result's prize.
  EXPECT_FALSE(Rules().isStartShoot());
  Do("tap ResultPop/Claim");
  Wait(1);
  // The claim starts the next game, and the saved state must already be that of a new one, with
  // its revive available again.
  const LocalCubeMessage saved = ReadSavedGame(Stored().GetString(keys::kSavedGame), 5, 7);
  EXPECT_EQ(Shown(), Picture());
  EXPECT_TRUE(saved.CanRevive);
  EXPECT_EQ(saved.Score, 0);
  EXPECT_EQ(saved.RefreshLimit, GameConfig::Instance().RefreshLimitBase);
  EXPECT_TRUE(Skill("Refresh").At("limit").activeSelf());
  bot::AuditRestingBoard();
  bot::AuditSavedGame();
}

TEST_F(BoardTest, TheWarningBlinksWhileAColumnHoldsSixAndAfterARestart) {
  // Compares two moments half a second apart, so it tells blinking from a light that is steadily
  // on or off.
  const auto blinks = [&] {
    const bool before = Part("Board/CubeBoard/Warning").activeSelf();
    Wait(0.5);
    return before != Part("Board/CubeBoard/Warning").activeSelf();
  };
  // Five rows stand ready, and the 4 lands under a 2 without merging, which makes six cubes in the
  // column.
  Deal({kFullFirstColumn.begin(), kFullFirstColumn.begin() + 5}, "4");
  Shoot(0);
  EXPECT_TRUE(blinks());
  Launch();
  EXPECT_TRUE(blinks());
  Deal({});
  Shoot(0);
  // A steady light would also count as not blinking, so the light must be off as well.
  EXPECT_FALSE(blinks() || Part("Board/CubeBoard/Warning").activeSelf());
}

TEST_F(BoardTest, ThePreviewLocksAtTheTenthShotAndAVideoUnlocksItForTheGame) {
  const auto previewShown = [] { return Part("Board/BottomBoard/NextCubeNode").activeSelf(); };
  for (int shot = 0; shot < 10; ++shot) {
    EXPECT_TRUE(previewShown());
    // An empty board for each shot keeps cubes from piling up, so that only the number of shots
    // changes.
    Deal({});
    Shoot(0);
  }
  EXPECT_FALSE(previewShown());
  Tap(Part("Board/BottomBoard/NextADNode/BG"));
  Wait(1);
  WatchVideo("NextNumberPop/ADBtn");
  // The unlock has to survive a restart within the same game.
  Launch();
  EXPECT_TRUE(previewShown());
}

// The flag that says a game is under way is damaged more easily than the game it points at, so a
// flag that is no number keeps the game; any number but 1 says the game has ended.
TEST_F(BoardTest, OnlyARunningFlagOfOneOrADamagedOneKeepsTheGameUnderWay) {
  struct Case {
    const char* flag;
    std::function<void()> set;
    bool resumes;
  };
  const Case cases[] = {
      {"text", [] { Stored().SetString("isStartShoot", "yes"); }, true},
      {"missing", [] { Stored().DeleteKey("isStartShoot"); }, true},
      {"one", [] { Stored().SetInt("isStartShoot", 1); }, true},
      {"two", [] { Stored().SetInt("isStartShoot", 2); }, false},
      {"minus one", [] { Stored().SetInt("isStartShoot", -1); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.flag);
    // The 8 lands beside the 4 and does not merge, so the board that was played is easy to tell
    // from the empty one of a new game.
    Deal({"4 . . . ."}, "8");
    Shoot(1);
    const Picture played = Shown();
    each.set();
    Launch();
    EXPECT_EQ(Shown(), each.resumes ? played : Picture());
    bot::AuditSavedGame();
  }
}

TEST_F(BoardTest, ADamagedSaveIsSetAsideAndCostsNothingElse) {
  Player().DoAddCoin(70, ShowType::Nil);
  // A save with a column that holds no cells cannot be restored. It must be kept word for word
  // under its own key, while the coins, stored separately, are untouched.
  Stored().SetString(keys::kSavedGame, R"({"AllCubes":[[]]})");
  // Far outside the range of levels, so the record falls back to 0.
  Stored().SetInt(keys::kMaxValueRecord, -2'000'000'000);
  Launch();
  EXPECT_EQ(Stored().GetString("localData_2048.damaged"), R"({"AllCubes":[[]]})");
  EXPECT_EQ(Player().Coin.Value, 70);
  EXPECT_EQ(Rules().MaxValueRecord, 0);
  bot::AuditSavedGame();

  // With no save at all, the limits must come from the configuration and not stay unset.
  Stored().DeleteKey(keys::kSavedGame);
  Launch();
  EXPECT_EQ(Player().WildSkillLimit, GameConfig::Instance().WildLimitBase);
  bot::AuditRestingBoard();
}

TEST_F(BoardTest, DeveloperKeysNeedTheirSettingAndNoTyping) {
  Key("P");
  EXPECT_TRUE(Stored().HasKey("userId"));

  Launch(R"({"developerKeys": true})");
  Deal({"4 . . . ."}, "4");
  Shoot(0);
  Key("W");
  // W takes back the shot that made 8: the board, the waiting cube and the score are all as before
  // it.
  EXPECT_EQ(Shown(), Picture({"4 . . . ."}));
  EXPECT_EQ(Rules().ShootCubeData.Value, "4");
  EXPECT_EQ(Score(), 0);
  Key("Q");
  EXPECT_TRUE(IsOpen(GamePanel::RandomPop));

  Node& field = Build(R"({"style": "inputField"})");
  field.Get<InputField>().Focus();
  // P wipes the stored user id, but not while a text field has the focus. Once the field is
  // inactive, the same key works again.
  Key("P");
  EXPECT_TRUE(Stored().HasKey("userId"));
  field.SetActive(false);
  Key("P");
  EXPECT_FALSE(Stored().HasKey("userId"));
}

TEST_F(BoardTest, ABadgeShowsItsPrizeAndReturnsToItsCubeAfterAFlight) {
  Deal({"4c 8 . . ."});
  // The prize is changed in the data after dealing, so the views need another update before the
  // badge shows it.
  Rules().CubeData.At(0, 0).RewardType = CubeRewardKind::Refresh;
  Rules().UpdateAllCubes();
  const Node& badge = *Cube(0, 0).Get<Number>().GetRewardEffectTransform();
  const Vec2 rest = badge.localPosition();
  EXPECT_EQ(badge.Get<Image>().sprite()->name(), "Skill/2");

  NumberBoardPop::Registered().ShowRewardEffect({0.9f, 0.f});
  NumberBoardPop::Registered().ShowRewardEffect({1.f, 0.f});
  Wait(0.5);
  // The flight moves the cube's own badge to the middle of the board. Without the reset in the
  // next update, it would stay there.
  EXPECT_LT((badge.WorldPosition() - Part("Board").WorldPosition()).Length(), 0.01f);
  Rules().UpdateAllCubes();
  EXPECT_EQ(badge.localPosition(), rest);
  EXPECT_EQ(badge.localScale(), Vec2::Both(0.6f));
}

TEST_F(BoardTest, TheBalloonWaitsHalfAMinuteNotCountingItsPopup) {
  Bollon& balloon = *UICtr::Instance().GetMainPanel()->node().GetComponentInChildren<Bollon>();
  balloon.ShowEffect();
  Wait(20);
  Tap(balloon.node().At("balloon"));
  Wait(20);
  balloon.ShowPanelEnd(false);
  Wait(15.5);
  // About 55.5 seconds have gone by, 20 of them inside the popup. The other 35.5 leave the balloon
  // in place, and one second more takes it away.
  EXPECT_TRUE(balloon.IsShow);
  Wait(1);
  EXPECT_FALSE(balloon.IsShow || balloon.node().At("balloon").activeSelf());
}

}  // namespace
}  // namespace plinkora::game
