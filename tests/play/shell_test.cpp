/*
 * Runs the game from its start against a local HTTP server and checks what lies around the board:
 * configuration, attribution, timers, the popup queue, rewards, the developer panel and sign-in. A
 * test first tells the server what to answer, then calls Play, which starts the game and waits for
 * the loading screen to go, and after that works the game's singletons directly. Several tests
 * call Play twice, to see what stored settings carry over from one start to the next.
 */
#include <gmock/gmock.h>

#include "backend/tavoro.h"
#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/core/vellix_app.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/tables/io_ctr.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/leaderboard/facebook_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/additive_work_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/io/stored_settings.h"
#include "platform/plugins/social_sign_in_stand_in.h"
#include "play/play_test.h"
#include "support/http_server.h"

namespace plinkora::game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMostLoadingSeconds = 30;
constexpr const char* kBindPath = "/thirdPartyUser/bind";

// The whole game against a backend that knows only what a test tells it.
class ShellTest : public test::PlayTest {
 protected:
  // Starts the game without waiting for it to load. `later` moves the starting clock forward in
  // milliseconds, so that a restart can look like one made after some time away.
  void Begin(const char* attribution = "organic", int64_t later = 0) {
    StartGame(DumpJson({{"backend", {{"url", server_.Url()}}},
                        {"standIns", {{"attribution", attribution}}}}),
              kStartUtcMillis + later);
  }
  void Play(const char* attribution = "organic", int64_t later = 0) {
    Begin(attribution, later);
    // Loading counts as over when no popup is left. The loop gives up after 30 waits of one
    // second, and the assertion below then reports the popup that stayed.
    for (int second = 0; second < kMostLoadingSeconds && !Popups().empty(); ++second) Wait(1);
    ASSERT_THAT(Popups(), IsEmpty());
  }

  void Answer(const std::string& path, const Json& data) {
    // Wraps the data in the envelope of a successful reply; a test that wants a failure sets the
    // reply on the server itself.
    server_.Serve(path, DumpJson({{"isSuccessful", true}, {"data", data}}));
  }
  // The built-in tables with one more row of "config".
  void ServeConfig(const std::string& row, bool banned = false) {
    // The tables travel as JSON text inside the JSON reply, hence the second DumpJson. The extra
    // row goes at the end of "config", after the built-in ones.
    ControlData tables = IOCtr::BuiltInControlData();
    tables["config"] += row;
    Answer("/application/config",
           {{"controlDataVersion", 1000}, {"controlData", DumpJson(tables)}, {"isBanned", banned}});
  }

  static GameData& player() { return GameData::Instance(); }
  static StoredSettings& store() { return StoredSettings::Instance(); }
  static SocialSignInStandIn& signIn() {
    return dynamic_cast<SocialSignInStandIn&>(SocialSignIn::Instance());
  }

  test::HttpServer server_;
};

TEST_F(ShellTest, TheGameStartsTheFrameworkThroughItsBootstrap) {
  Play();
  EXPECT_TRUE(framework::BoolLock::Contains("ApplicationAttachSDK"));
  EXPECT_TRUE(framework::BoolLock::Contains("VellixSDKInit"));
  EXPECT_TRUE(framework::VellixApp::Instance().isWin);
  bool ran = false;
  // The callback is queued for the engine thread, so it needs the wait below before its effect can
  // be seen.
  framework::ModuleHub::Mono().RunInEngineThread([&ran] { ran = true; });
  Wait(0.1);
  EXPECT_TRUE(ran) << "the frame host ticks";
}

TEST_F(ShellTest, TheFirstConfigurationOfARunIsAppliedAndALaterOneOnlyBans) {
  ServeConfig("reviveRow,2");
  Play();
  EXPECT_EQ(GameConfig::Instance().ReviveRaws, 2);
  EXPECT_FALSE(GameCtr::IsBanned());

  // The second reply differs in both respects: its 5 must be ignored while its ban takes effect.
  ServeConfig("reviveRow,5", true);
  const auto fetch = backend::Tavoro::Application().GetConfig();
  Wait(1);
  EXPECT_EQ(GameConfig::Instance().ReviveRaws, 2);
  EXPECT_TRUE(GameCtr::IsBanned());
}

TEST_F(ShellTest, MalformedTablesStopNeitherThisStartNorTheNext) {
  ServeConfig("insertShotCount,0|0");
  for (int start = 0; start < 2; ++start) {
    Play();
    EXPECT_TRUE(Logged("row \"insertShotCount\""));
    EXPECT_TRUE(NumberCtr::Instance().isStartShoot());
    // From here on the server answers 503, so the second start gets no tables from it.
    server_.On("/application/config", test::Reply{.status = 503});
  }
}

TEST_F(ShellTest, ACampaignPlayerStaysOneWhenTheAttributionIsLost) {
  Play("campaign");
  EXPECT_FALSE(player().IsOrganicUser);
  // Without this key the attribution is worked out afresh, and the assertion below proves that it
  // now says organic. The player must still count as a campaign one.
  store().DeleteKey("tavoroData");
  Play("organic");
  ASSERT_TRUE(backend::Tavoro::Application().Attribution.IsOrganic);
  EXPECT_FALSE(player().IsOrganicUser);
}

TEST_F(ShellTest, TheGiftsWaitLosesEachSecondOnce) {
  constexpr int kHourSeconds = 3600;
  Play("campaign");
  InKindCtr::Instance().ChooseToWait(0);
  Wait(10);
  // The wait starts at 24 hours, 86400 seconds, and ten seconds of play leave 86390.
  EXPECT_EQ(store().GetInt("2048_chooseWaitTime"), 24 * kHourSeconds - 10);

  // The player gives up on the loading screen, after the timers have been aged.
  Begin("campaign", kHourSeconds * 1000);
  // This start and the next share the same clock, one hour on. Ageing the wait in both would leave
  // 22 hours instead of 23; the tolerance allows for the seconds spent loading.
  GameCtr::Instance().InitGameConfig();
  Play("campaign", kHourSeconds * 1000);
  EXPECT_NEAR(InKindCtr::Instance().ChooseWaitTime, 23 * kHourSeconds, kMostLoadingSeconds);
}

TEST_F(ShellTest, ASecondAdRestartsTheInterstitialCoolDown) {
  ServeConfig("adCd,10");
  Play();
  IVCtr::Instance().IsFullCoolTime = true;
  // With a cool-down of 10 seconds, the first timer would end at second 10 and the second, set at
  // second 6, ends at 16. The flag must therefore still stand at 15 and be gone at 17.
  GameCtr::Instance().SetFullTimer();
  Wait(6);
  GameCtr::Instance().SetFullTimer();
  Wait(9);
  EXPECT_TRUE(IVCtr::Instance().IsFullCoolTime);
  Wait(2);
  EXPECT_FALSE(IVCtr::Instance().IsFullCoolTime);
}

TEST_F(ShellTest, TheRatingPromptComesOnceInALifetime) {
  Play();
  // The prompt is due at 1500 points: 1499 must not bring it, and one more must.
  ScoreCtr::Instance().AddScore(1499);
  EXPECT_THAT(Popups(), IsEmpty());
  ScoreCtr::Instance().AddScore(1);
  EXPECT_THAT(Popups(), ElementsAre("GradePop"));

  Play();
  // The score passes 1500 again in a new run, so only what was stored can hold the prompt back.
  ScoreCtr::Instance().ResetScore();
  ScoreCtr::Instance().AddScore(2000);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ShellTest, QueuedPopupsOpenOldestFirstAndOneAtATime) {
  Play();
  AdditiveWorkCtr& queue = AdditiveWorkCtr::Instance();
  // RunTask refuses while a task is unfinished, so the queue is marked idle before the first one.
  queue.FinishTask();
  queue.AddTask(AdditiveTask::kShowPopup, "15", "1|3000|0");
  queue.AddTask(AdditiveTask::kShowPopup, "12");
  EXPECT_TRUE(queue.RunTask());
  EXPECT_FALSE(queue.RunTask());
  EXPECT_THAT(Popups(), ElementsAre("RandomPop"));
  queue.FinishTask();
  EXPECT_TRUE(queue.RunTask());
  // FinishTask frees the queue without any popup being closed here, so other popups may be listed
  // too.
  EXPECT_THAT(Popups(), Contains("RecordPop"));
  queue.FinishTask();
  EXPECT_FALSE(queue.CanRun());
}

TEST_F(ShellTest, EachMissRaisesTheChanceOfACubeThatFits) {
  Play();
  NumberCtr& board = NumberCtr::Instance();
  // Puts a cube of level 8 on the board for the new cube to fit.
  CubeMessage& facing = board.CubeData.At(2, 0);
  facing.IsActive = true;
  facing.ValueLevel = 8;
  RewardCtr& rewards = RewardCtr::Instance();
  rewards.NumberLimitList = {7, 8};
  // Level 8 starts at -1000 and gains 1000 with each miss: -1000, 0, 1000. The third shot is
  // therefore a fit, after which the count starts over, giving shots 3, 6 and 9.
  rewards.NumberBaseRate = {1000, -1000};
  rewards.NumberAddRate = {0, 1000};
  rewards.rightNumberRateAdd = 0;
  for (int shot = 1; shot <= 9; ++shot) {
    EXPECT_EQ(rewards.GetNewCubeLevel() == 8, shot % 3 == 0) << shot;
  }

  rewards.MaxScoreRewardDic = {{8, 1}, {9, 20}, {11, 300}, {12, 4000}};
  board.MaxValueRecord = 11;
  // Adds up the rewards of the top three levels up to the record: 9, 10 and 11 give 20 + 0 + 300.
  // Level 8 is too low and 12 lies beyond the record.
  EXPECT_EQ(rewards.FirstRewardDollarValue(3), 320);
  EXPECT_EQ(rewards.FirstRewardDollarValue(0), 0);
}

TEST_F(ShellTest, TheDeveloperPanelStoresItsSwitches) {
  Play();
  UICtr::Instance().Show(GamePanel::GameEditor);
  Step();
  // One press turns a switch over, and the second press on Clear turns it back.
  for (const char* button : {"Change", "Clear", "Clear"}) {
    Do(std::string("tap GameEditor/") + button);
  }
  EXPECT_THAT(Texts("GameEditor/Change"), ElementsAre("enable"));
  EXPECT_THAT(Texts("GameEditor/Clear"), ElementsAre("no clear"));
  EXPECT_EQ(store().GetInt("developmentMode"), 1);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(store().GetInt("clearPlayerData", -1), 0);
  Do("tap GameEditor/Close");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ShellTest, SigningInBindsTheProfileAndKeepsTheTokenOutOfTheLog) {
  Answer(kBindPath, {{"accountId", "7"}});
  Play();
  signIn().profile = R"({"name":"Ada","picture":{"data":{"url":"https://pictures.invalid/a"}}})";
  FacebookCtr::Instance().FBLogin();
  Wait(1);

  EXPECT_THAT(signIn().calls(), ElementsAre("Init", "ActivateApp", "LogIn public_profile,email",
                                            "GraphGet me?fields=id,name,picture,gender,email"));
  const Json bind = ParseJson(server_.Requests(kBindPath).back().body);
  EXPECT_EQ(bind["type"], "Facebook");
  EXPECT_EQ(bind["token"], SocialSignInStandIn::kAccessToken);
  EXPECT_EQ(bind["userName"], "Ada");
  EXPECT_EQ(bind["userHeader"], "https://pictures.invalid/a");
  // The profile has no email, which is sent as an empty string.
  EXPECT_EQ(bind["userEmail"], "");
  EXPECT_EQ(bind["originalMessage"], *signIn().profile);
  EXPECT_EQ(store().GetString("2048_myName"), "Ada");
  EXPECT_EQ(player().UserIcon, "https://pictures.invalid/a");
  EXPECT_FALSE(Logged(SocialSignInStandIn::kAccessToken));
}

TEST_F(ShellTest, ASignInThatGoesWrongTakesOnlyWhatItGot) {
  // A cancelled login or a missing answer does not finish the binding, while an answer that cannot
  // be used still does. The attempts share one run of the game, so the one that sets a name comes
  // last; before it, "Guest" would no longer be found.
  const struct {
    bool cancels;
    std::optional<std::string> profile;
    const char* name;
    bool finishes;
  } kAttempts[] = {
      {true, R"({"name":"Ada"})", "Guest", false},
      {false, std::nullopt, "Guest", false},
      {false, "<html>", "Guest", true},
      {false, R"({"name":null,"picture":{"data":[5]}})", "Guest", true},
      {false, R"({"name":"Ada","picture":"none"})", "Ada", true},
  };
  Play();
  for (const auto& attempt : kAttempts) {
    SCOPED_TRACE(attempt.profile.value_or("no answer"));
    const Owner listener;
    bool finished = false;
    FacebookCtr::Instance().onBindFinished.Subscribe(listener, [&finished] { finished = true; });
    signIn().cancelsLogin = attempt.cancels;
    signIn().profile = attempt.profile;
    FacebookCtr::Instance().FBLogin();
    Wait(1);
    EXPECT_EQ(finished, attempt.finishes);
    EXPECT_EQ(player().UserName, attempt.name);
    EXPECT_EQ(player().UserIcon, "");
  }
}

}  // namespace
}  // namespace plinkora::game
