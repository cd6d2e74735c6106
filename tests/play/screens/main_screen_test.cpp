/*
 * Checks the loading screen and the main screen's top bar: how the game starts with good, damaged
 * or absent tables, which buttons a player gets, and how balances, names and effects are shown. A
 * test first prepares the package, the backend or the start time, then launches, because these are
 * read at the start. After that it drives the screen by taps or by calling the panel that Main()
 * returns. The player's balance lives in Player(), and a restart shows which buttons the stored
 * balance brings.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "backend/tavoro.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/main/main_pop.h"
#include "local-backend/server.h"
#include "platform/animation/clip_player.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "play/screens/screens_test.h"
#include "support/http_server.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;

class MainScreenTest : public ScreensTest {
 protected:
  static constexpr std::string_view kBuiltIn = "texts/data/4096.json";

  // Later starts read it, so that a test may damage it; the built package is never touched.
  std::filesystem::path UseACopyOfThePackage() {
    std::filesystem::path package = scratchDir() / "package";
    std::filesystem::copy(FindPackageDir(), package, std::filesystem::copy_options::recursive);
    UsePackage(package);
    return package;
  }
  // Dereferences the panel without a check, so the game has to be running with its main screen up.
  static MainPop& Main() { return *UICtr::Instance().GetMainPanel(); }
  static Node& Top(std::string_view path) { return Main().node().At("TopBar").At(path); }
  static std::vector<std::string> CashButtons() {
    std::vector<std::string> shown;
    // The names come back in this fixed order, whatever the layout, so the tests can compare whole
    // lists with ElementsAre.
    for (const char* name : {"Dollar", "Face", "InKind", "DailyGift", "Mission"}) {
      if (Top(name).activeSelf()) shown.emplace_back(name);
    }
    return shown;
  }
};

TEST_F(MainScreenTest, LoadingShowsNothingElseAndStartsTheGameOnceEvenOffline) {
  StartGame();
  int percent = 0;
  while (UICtr::Instance().CheckPanelIsOpen(GamePanel::LoadingPop)) {
    ASSERT_THAT(Popups(), ElementsAre("LoadingPop"));
    // Ends the test if loading hangs, since the loop itself only ends when the popup closes.
    ASSERT_LT(Clock::Instance().gameTime(), 30);
    const int shown = std::stoi(TextOf("LoadingPop/Progress/Value"));
    // The exchange hands back the previous reading and stores the new one, so each sample is
    // compared with the one before it and the bar may never go backwards.
    ASSERT_GE(shown, std::exchange(percent, shown));
    Wait(0.25);
  }
  // The last sample before the popup closed, so the player got to see the full bar.
  EXPECT_EQ(percent, 100);
  EXPECT_EQ(EventCount("game_start"), 1);
  EXPECT_FALSE(Shown("FirstLevelMask"));
  EXPECT_EQ(EventCount("ad_open_video_reward_multi"), 0);
}

// Offline, a new player has only the package's own tables. When they are damaged there is nothing
// to play with, and the loading screen must say so rather than wait at nine tenths for good.
TEST_F(MainScreenTest, LoadingSaysSoWhenThePackagesTablesAreDamagedOffline) {
  const std::filesystem::path builtIn = UseACopyOfThePackage() / kBuiltIn;
  const std::string sound = ReadFile(builtIn).value_or("");
  // Half of a JSON document is no longer valid JSON, yet the file exists, which sets this case
  // apart from the missing file in the next test.
  ASSERT_TRUE(WriteFile(builtIn, sound.substr(0, sound.size() / 2)));

  StartGame();
  Wait(30);
  EXPECT_TRUE(Shown("LoadingPop/Damaged"));
  EXPECT_FALSE(Shown("LoadingPop/Progress"));
  EXPECT_TRUE(Logged("The built-in tables are unusable"));
  EXPECT_FALSE(Player().IsGameDataInitSuccess);
  EXPECT_EQ(EventCount("game_start"), 0);
}

// A package that lacks its tables is broken, but a backend that sends them still starts the game.
TEST_F(MainScreenTest, WithoutThePackagesTablesTheBackendsServe) {
  std::filesystem::remove(UseACopyOfThePackage() / kBuiltIn);
  const local_backend::Server backend({.dataDir = scratchDir() / "backend"});
  Launch(fmt::format(R"({{"backend": {{"url": "{}"}}}})", backend.Url()));
  // Together these show the path taken: the package was asked and had no tables, the data was
  // still initialised, and the built-in tables were not what it used.
  EXPECT_TRUE(Logged(R"(the text "data/4096" is not in the package)"));
  EXPECT_TRUE(Player().IsGameDataInitSuccess);
  EXPECT_FALSE(Logged("Using the built-in tables"));
}

TEST_F(MainScreenTest, AnOrganicPlayerSeesNothingOfCash) {
  Launch();
  // The guides are asked for directly, so the player's kind and not the lack of a call has to keep
  // the buttons and texts away.
  Main().SetFaceGuide(true);
  Main().SetDailyGiftGuide(true);
  Main().SetInKindGuide(true);
  Main().ShowMissionGuide();
  EXPECT_THAT(CashButtons(), testing::IsEmpty());
  EXPECT_FALSE(Shown("MainPop/Text") || Shown("MainPop/Text_2"));
}

TEST_F(MainScreenTest, ACampaignPlayersButtonsAppearAsTheBalanceGrows) {
  Launch(kCampaign);
  EXPECT_THAT(CashButtons(), ElementsAre("Dollar", "Face", "InKind"));
  EXPECT_EQ(Top("Record").localPosition(), Vec2(306.f, -155.f));

  Player().DoAddDollar(GameConfig::Instance().DeemValue, ShowType::Update);
  EXPECT_TRUE(Top("Dollar/finger").activeSelf());
  Launch(kCampaign);
  EXPECT_THAT(CashButtons(), ElementsAre("Dollar", "Face", "InKind", "DailyGift", "Mission"));
  // The record moves 100 to the left, from 306 to 206, when the two further buttons appear.
  EXPECT_EQ(Top("Record").localPosition(), Vec2(206.f, -155.f));

  InKindCtr::Instance().IsInKindOpen = 0;
  // The gift button is settled first because the daily gift takes over its place when it is
  // hidden.
  Main().CheckInKindBtn();
  Main().CheckDailyGiftBtn();
  EXPECT_FALSE(Top("InKind").activeSelf());
  EXPECT_EQ(Top("DailyGift").localPosition(), Top("InKind").localPosition());
}

TEST_F(MainScreenTest, TheDailyGiftCountsDownToMidnight) {
  constexpr int64_t kHourMillis = 3'600'000;
  // Midnight is twelve hours after kStartUtcMillis, so this start is 50 seconds before it and the
  // countdown reads under a minute. The wait of 50 seconds then carries the clock across.
  Launch(kCampaign, kStartUtcMillis + 12 * kHourMillis - 50'000);
  Player().DoAddDollar(GameConfig::Instance().DailyGiftStartValue, ShowType::Update);
  Step();
  EXPECT_THAT(TextOf("MainPop/TopBar/DailyGift/Time/Value"), testing::StartsWith("0:00:"));
  Wait(50);
  Main().CheckDailyGiftBtn();
  Wait(2);
  EXPECT_EQ(TextOf("MainPop/TopBar/DailyGift/Time/Value"), "CLICK");
}

TEST_F(MainScreenTest, ANewNameIsStoredAndSentEncodedButAnEmptyOneIsNot) {
  test::HttpServer server;
  Launch(fmt::format(R"({{"backend": {{"url": "{}"}}}})", server.Url()));
  // The scripted server gives out no account, so the id is set by hand; it returns as accountId=42
  // in the request checked below.
  backend::Tavoro::Application().User.TavoroId = "42";
  for (const std::string_view typed : {"", "A&B é"}) {
    Press("MainPop/TopBar/Name/Value");
    // Clears the five letters of Guest. It works in both rounds, as the empty name of the first
    // one brings Guest back.
    for (int i = 0; i < 5; ++i) Do("key Backspace");
    if (!typed.empty()) Do(fmt::format("type {}", typed));
    Press("MainPop/TopBar/ReName/Confirm");
    EXPECT_EQ(TextOf("MainPop/TopBar/Name/Value"), typed.empty() ? "Guest" : typed);
  }
  EXPECT_EQ(Stored("2048_myName"), "A&B é");
  const auto requests = server.Requests("/account/appDataLeaderboard");
  // Two confirms but one request: the empty name was not sent. In the other the ampersand becomes
  // %26, since a bare one would end the name at "A", the space becomes %20, and é becomes its two
  // UTF-8 bytes.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_THAT(requests[0].target,
              testing::EndsWith(
                  "&code=2048_maxScore&desc=true&asset=true&accountId=42&name=A%26B%20%C3%A9"));
}

TEST_F(MainScreenTest, ACountUpEndsOnTheBalanceInItsUsualForm) {
  Launch(kCampaign);
  Player().DoAddDollar(1000, ShowType::Increase);
  Player().DoAddCoin(2'500'000, ShowType::Increase);
  // The first step shows a fiftieth of each amount: 10.00 / 50 = 0.20 and 2,500,000 / 50 = 50,000.
  // While counting, the dollar sign and the short form with M are absent; both appear at the end.
  EXPECT_EQ(TextOf("MainPop/TopBar/Dollar/Value"), "0.20");
  EXPECT_EQ(TextOf("MainPop/TopBar/Coin/Value"), "50,000");
  Wait(3);
  EXPECT_EQ(TextOf("MainPop/TopBar/Dollar/Value"), "$10.00");
  EXPECT_EQ(TextOf("MainPop/TopBar/Coin/Value"), "2.50M");
}

TEST_F(MainScreenTest, EffectsThatOverlapLeaveTheScreenAsTheyFoundIt) {
  Launch(kCampaign);
  // Taken before any effect has moved the label, to compare with once they have all ended.
  const Vec2 labelHome = Top("Coin/Effect").localPosition();
  Main().StartRoutine(Main().ShowGetSpinReward(30));
  // The second round starts half a second into the first, so an effect that took its starting
  // place from a label already in motion would leave it displaced.
  for (int i = 0; i < 2; ++i) {
    Main().ShowAssetsAddEffect("Coin", 5);
    Main().ShowDollarClaimEffect(1234);
    Wait(0.5);
  }
  EXPECT_EQ(TextOf("MainPop/TopBar/Coin/Effect"), "+ 5");
  EXPECT_THAT(Texts("MainPop/DollarEffect"), ElementsAre("$12.34", "play money"));

  Wait(5);
  EXPECT_EQ(Top("Coin/Effect").localPosition(), labelHome);
  EXPECT_EQ(Top("Coin/Value/Icon").localScale(), Vec2::Both(1.f));
  EXPECT_FALSE(Shown("MainPop/TopBar/Coin/Effect") || Shown("MainPop/AmazonMask"));
  // The early coins flew again.
  EXPECT_LT(Main().node().At("SpinRewardEffect").childCount(), 20);
}

// The skill bar covers the top bar's lower row on a phone, but not the hands that hang from it.
TEST_F(MainScreenTest, TheTopBarsHandsRestWhileTheSkillBarIsUp) {
  Launch(kCampaign);
  // Asks the clip player and not the node: the hand's own active flag stays on while it rests, as
  // the check of InKind/finger below shows.
  const auto handDrawn = [] { return Top("InKind/finger").Get<ClipPlayer>().activeAndEnabled(); };
  ASSERT_TRUE(handDrawn());
  // Puts a cube into Reel2, so that the hammer has a Cube0 to hit later.
  Do("tap NumberBoardPop/TouchArea/2");
  Wait(2);
  Player().DoAddSkill(SkillKind::Hammer, 1);

  Do("tap NumberBoardPop/Board/BottomBoard/AllSkill/HammerNode/Hammer");
  EXPECT_FALSE(handDrawn());
  Do("tap NumberBoardPop/Board/CubeBoard/Reels/Reel2/Cube0");
  // Short enough that the skill bar is still up after the hit, so the hand has to go on resting
  // until the bar has gone.
  Wait(0.2);
  ASSERT_TRUE(Shown("NumberBoardPop/Board/BottomBoard/SkillBar"));
  EXPECT_FALSE(handDrawn());
  EXPECT_TRUE(Top("InKind/finger").activeSelf());

  Wait(3);
  EXPECT_FALSE(Shown("NumberBoardPop/Board/BottomBoard/SkillBar"));
  EXPECT_TRUE(handDrawn());

  Player().DoAddSkill(SkillKind::Hammer, 1);
  Player().SetOriginalPlaerSkillLimit();
  Do("tap NumberBoardPop/Board/BottomBoard/AllSkill/HammerNode/Hammer");
  EXPECT_FALSE(handDrawn());
  // The second way out: closing the bar without using the hammer must bring the hand back too.
  Do("tap NumberBoardPop/Board/BottomBoard/SkillBar/Close");
  EXPECT_TRUE(handDrawn());
}

}  // namespace
}  // namespace plinkora::game
