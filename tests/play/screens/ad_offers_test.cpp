#include "ads/tavoro_ad_playing_callbacks.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/screens/ads/ad_pop_up.h"
#include "game/screens/ads/iv_ctr.h"
#include "platform/ui/text.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = AdMediationStandIn::Mode;

class AdOffersTest : public ScreensTest {
 protected:
  void SetUp() override { Launch(); }

  static IVCtr& Rule() { return IVCtr::Instance(); }
  // Makes every chance of an interstitial a certainty.
  static void WelcomeInterstitials() {
    Rule().FullStartShoot = 0;
    Rule().AdCloseRate = Rule().AdShootRate = 1000;
  }
  // Opens an offer, declines it and reports whether an ad followed. The ad is closed again, so
  // that the next call starts without one.
  bool DecliningPlaysAnAd() {
    Open(GamePanel::UtilsPop, "1");
    Press("UtilsPop/Nothanks");
    return CloseAnyAd();
  }
  bool CloseAnyAd() {
    const bool showing = AdShowing();
    if (showing) Press("Ad/Close");
    return showing;
  }
};

TEST_F(AdOffersTest, AVideoSpendsTheAllowanceAndPaysItsOwnPopupOnce) {
  const int allowance = Player().TotalAdTimesLeft;
  // A second popup that also offers a video lies underneath. It must neither be paid nor closed by
  // the video of the one on top.
  Open(GamePanel::NormalADPop);
  Open(GamePanel::UtilsPop, "2");
  WatchVideo("UtilsPop/ADBtn");
  // Repeats the closing signal by hand after the video has been paid. The reward, the allowance
  // and the events below must still count one video.
  ads::TavoroAdPlayingCallbacks::Instance().OnRewardedVideoClosed.Raise("unit", "skill");
  Wait(1);

  EXPECT_EQ(Player().Refresh.Value, GameConfig::Instance().RefreshADValue);
  EXPECT_THAT(Popups(), ElementsAre("NormalADPop"));
  EXPECT_EQ(Stored("totalAdTimes"), allowance - 1);
  EXPECT_EQ(Player().AdPlayTimes.Value, 1);
  for (const char* event :
       {"ad_open_video_skill", "ad_play_video_skill", "ad_success_video_skill"}) {
    EXPECT_EQ(EventCount(event), 1) << event;
  }
}

TEST_F(AdOffersTest, WithoutAVideoThePlayerIsToldGetsNothingAndKeepsBothButtons) {
  const struct {
    Action arrange;
    std::string toast;
  } refusals[] = {
      {[] { Ads().mode = Mode::FailShow; }, "AD is loading..."},
      {[] { Player().TotalAdTimesLeft = 0; }, "AD is loading..."},
      {[] { GameCtr::Facts().IsBanned = true; }, LangCtr::Instance().Message.ADLoading},
  };
  // Nothing is undone between the rounds, so the obstacles add up. The ban comes last and must
  // show its own message although the other two still apply.
  for (const auto& refusal : refusals) {
    refusal.arrange();
    UICtr::Instance().Show(GamePanel::UtilsPop, "1");
    // Before the way out has appeared.
    Wait(0.6);
    Press("UtilsPop/ADBtn");
    EXPECT_EQ(Toast(), refusal.toast);
    // By now the way out has had time to appear, and the refused video must not have stopped it or
    // left the video button dead.
    Wait(2);
    EXPECT_TRUE(Shown("UtilsPop/ADBtn") && Clickable("UtilsPop/ADBtn"));
    EXPECT_EQ(playtest::FindNode("UtilsPop/Nothanks/Value")->Get<Text>().color().a, 1.f);
    Press("UtilsPop/Nothanks");
    EXPECT_THAT(Popups(), IsEmpty());
  }
  EXPECT_EQ(Player().Wild.Value, 0);
}

TEST_F(AdOffersTest, TheWayOutAppearsLateAndNotAtAllOnceTheVideoHasStarted) {
  UICtr::Instance().Show(GamePanel::RandomPop, "1|5000|0");
  Wait(1.4);
  EXPECT_FALSE(Shown("RandomPop/Claim"));
  WatchVideo("RandomPop/Spin");
  Wait(0.5);
  EXPECT_FALSE(Shown("RandomPop/Claim"));
}

TEST_F(AdOffersTest, APollingPopupShowsASpinnerWhileNoVideoCanPlay) {
  Player().TotalAdTimesLeft = 0;
  Open(GamePanel::NormalADPop);
  EXPECT_FALSE(Shown("NormalADPop/ADBtn"));
  EXPECT_GT(playtest::FindNode("NormalADPop/ADLoading/Juhua")->localRotation(), 0.f);

  Player().TotalAdTimesLeft = 1;
  // The popup stays open meanwhile, so it has to notice the new allowance by itself.
  Wait(1);
  EXPECT_FALSE(Shown("NormalADPop/ADLoading"));
  WatchVideo("NormalADPop/ADBtn");
  Wait(0.5);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(AdOffersTest, AToggleChoosesBetweenWatchingAndDeclining) {
  ADPopUp& popup = *UICtr::Instance().GetPanel<ADPopUp>(GamePanel::UtilsPop);
  // The toggle is built here and attached before the popup opens.
  popup.ADChoose =
      &Build(R"({"name": "Choose", "size": 88, "components": {"Image": {}, "Toggle": {}}})",
             &popup.node());
  Open(GamePanel::UtilsPop, "1");
  // The popup starts out set to watching, so the first press switches to declining and the second
  // switches back.
  for (const bool watching : {false, true}) {
    Press("UtilsPop/Choose");
    EXPECT_EQ(Shown("UtilsPop/ADBtn"), watching);
    EXPECT_EQ(Shown("UtilsPop/Nothanks"), !watching);
  }
}

TEST_F(AdOffersTest, InterstitialsSpareNewcomersAndCoolDownAfterEveryAd) {
  const int coolDown = GameConfig::Instance().InsertAdCD = 20;
  WelcomeInterstitials();
  // Must come after the helper, which sets this to 0. With no shots yet the player counts as a
  // newcomer, and one shot is enough to end that.
  Rule().FullStartShoot = 1;
  EXPECT_FALSE(DecliningPlaysAnAd());

  Player().ShootTimes.AddValue();
  EXPECT_TRUE(DecliningPlaysAnAd());
  EXPECT_EQ(EventCount("ad_success_full_close"), 1);
  // Chance is certain and the player no newcomer, so only the cool-down can hold this ad back.
  EXPECT_FALSE(DecliningPlaysAnAd());
  Wait(coolDown);

  Open(GamePanel::UtilsPop, "1");
  WatchVideo("UtilsPop/ADBtn");
  Wait(1);
  // A rewarded video starts the same cool-down as an interstitial.
  EXPECT_FALSE(DecliningPlaysAnAd());
  Wait(coolDown);
  EXPECT_TRUE(DecliningPlaysAnAd());
}

TEST_F(AdOffersTest, AFailedInterstitialDoesNotBlockTheNext) {
  WelcomeInterstitials();
  Ads().mode = Mode::FailShow;
  // No ad was shown, so the cool-down must not begin, and the very next offer may play one. Only
  // that one counts as played.
  EXPECT_FALSE(DecliningPlaysAnAd());
  Ads().mode = Mode::Fill;
  EXPECT_TRUE(DecliningPlaysAnAd());
  EXPECT_EQ(Player().AdPlayTimes.Value, 1);
}

TEST_F(AdOffersTest, ShotsBringAnInterstitialOnlyAtTheDrawnInterval) {
  WelcomeInterstitials();
  // With both ends equal, the drawn interval can only be 3.
  Rule().AdShootCount1 = Rule().AdShootCount2 = 3;
  // The columns are not adjacent, so the cubes cannot merge, and the ad has to follow the third
  // shot, in column 4.
  for (const int column : {0, 2, 4}) {
    Do("tap NumberBoardPop/TouchArea/" + std::to_string(column));
    Wait(2);
    EXPECT_EQ(CloseAnyAd(), column == 4);
  }
  EXPECT_EQ(EventCount("ad_play_full_shoot"), 1);
}

}  // namespace
}  // namespace plinkora::game
