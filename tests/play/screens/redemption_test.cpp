/*
 * Plays through the cash-out screens, the missions behind them and the next-day gift, and checks
 * that the balance changes only where a test adds money or claims the gift. Each test launches as
 * a campaign player; later launches pass a time of their own to move the calendar on. Balances are
 * counted in cents, while most labels show dollars. Controllers are fetched through accessors at
 * each use, since a mission can involve a restart.
 */
#include <fmt/format.h>

#include "game/board/shell/lang_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "platform/io/resources.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/image.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// 24 * 3,600 * 1,000 milliseconds, in 64 bits because it is added to a UTC time in milliseconds.
constexpr int64_t kDayMillis = 86'400'000;

class RedemptionTest : public ScreensTest {
 protected:
  void SetUp() override { Launch(kCampaign); }

  // In cents: the popup shows this value as $1000.00, so it is 100,000.
  static int Threshold() { return GameConfig::Instance().DeemValue; }
  static DeemMissionCtr& Missions() { return DeemMissionCtr::Instance(); }
  // Refers to whatever mission is current, so after a finish it gives the next one. It throws if
  // there is no current mission.
  static const SingleMission& Current() { return Missions().CurrentMission.value(); }
  static float Fill(const std::string& path) {
    return playtest::FindNode(path)->Get<Image>().fillAmount();
  }
  std::string AllTexts(const std::string& popup) {
    std::string joined;
    // The line break keeps a searched phrase from matching across the end of one text and the
    // start of the next.
    for (const std::string& text : Texts(popup)) joined += text + "\n";
    return joined;
  }
  // Does what the mission asks. A copy, because a new day means a restart.
  void Accomplish(SingleMission mission, int64_t& now) {
    // Each pass adds one unit of progress. For login days that is a launch one day later, and
    // `now` is passed by reference so that later launches go on from the day reached.
    for (int i = 0; i < mission.MissionCount; ++i) {
      switch (static_cast<MissionType>(mission.MissionType)) {
        case MissionType::Merges:
          Player().ComposeTimes.AddValue();
          break;
        case MissionType::Cubes2048:
          Player().ComposeTimes_2048.AddValue();
          break;
        case MissionType::SkillsUsed:
          Player().SkillUseTimes.AddValue();
          break;
        case MissionType::LoginDays:
          Launch(kCampaign, now += kDayMillis);
          break;
        default:
          // FAIL leaves only this function, not the test; the caller's check that Finish is
          // clickable then stops the test.
          FAIL() << "no way to do mission type " << mission.MissionType;
      }
    }
  }
};

TEST_F(RedemptionTest, TheCashOutRefusesBelowTheThresholdAndRemembersTheMethod) {
  Press("MainPop/TopBar/Dollar");
  EXPECT_EQ(TextOf("DeemPop/Select/DeemCount"), "$1000.00");
  EXPECT_EQ(TextOf("DeemPop/Progress/DollarValue"), "0.00/1000.00");
  EXPECT_EQ(Fill("DeemPop/Progress/bar"), 0.f);
  EXPECT_THAT(AllTexts("DeemPop"),
              AllOf(HasSubstr("play money"), HasSubstr("Nothing is paid out")));
  // Gray marks the method that is not chosen, so the first method is the default.
  EXPECT_TRUE(Shown("DeemPop/Select/CABtn/Gray") && !Shown("DeemPop/Select/PPBtn/Gray"));

  Press("DeemPop/Cashout");
  EXPECT_EQ(Toast(), LangCtr::Instance().Message.NotEnough);
  // A refusal shows a toast and leaves the popup open.
  EXPECT_THAT(Popups(), ElementsAre("DeemPop"));
  Press("DeemPop/Select/CABtn");
  EXPECT_EQ(Stored("deemType_2048"), "ca");

  // A damaged choice counts as the second method, and is mended.
  for (const char* stored : {"ca", "pay me"}) {
    StoredSettings::Instance().SetString("deemType_2048", stored);
    Launch(kCampaign);
    Press("MainPop/TopBar/Dollar");
    EXPECT_TRUE(Shown("DeemPop/Select/CABG") && !Shown("DeemPop/Select/PPBG"));
    EXPECT_TRUE(Shown("DeemPop/Select/PPBtn/Gray"));
    EXPECT_EQ(Stored("deemType_2048"), "ca");
  }
}

TEST_F(RedemptionTest, EachRegionHasItsOwnPicturesAndNamesForTheMethods) {
  const struct {
    Language region;
    const char* secondButton;
    const char* secondName;
  } regions[] = {{Language::Indonesian, "ID/OVOBtn", "OVO"},
                 {Language::Portuguese, "BR/PICBtn", "PICPAY"},
                 {Language::Russian, "RU/QIWIBtn", "QIWI"}};
  // One top-up serves all the regions, because cashing out takes nothing from the balance.
  Player().DoAddDollar(Threshold(), ShowType::Update);
  StoredSettings::Instance().SetString("deemType_2048", "ca");
  for (const auto& [region, secondButton, secondName] : regions) {
    SCOPED_TRACE(secondName);
    // The region is set before the popup opens, so that opening picks the pictures and names.
    LangCtr::Instance().LangState = region;
    Open(GamePanel::DeemPop);
    EXPECT_EQ(playtest::FindNode("DeemPop/Select/CABtn")->Get<Image>().sprite(),
              Resources::Instance().LoadSprite(secondButton));
    EXPECT_EQ(TextOf("DeemPop/Select/CABtn/Label"), secondName);
    Press("DeemPop/Cashout");
    EXPECT_THAT(TextOf("DeemMissionGuidePop/Message"), HasSubstr(secondName));
    Press("DeemMissionGuidePop/KeepGoing");
    Press("DeemMissionPop/Close");
    // The guide is shown once only, so the flag is raised again for the next region.
    Missions().IsShowGuide = true;
  }
}

TEST_F(RedemptionTest, AnAmountAboutToBeAddedCountsUpWithoutBeingPaid) {
  Player().DoAddDollar(Threshold() / 2, ShowType::Update);
  ASSERT_TRUE(Shown("MainPop/TopBar/Dollar/finger"));
  // The argument is the amount about to be added, in cents: 50,000 held plus 25,000 gives 75,000
  // of 100,000, a fill of 0.75. The wait lets the count-up end, and the balance must still be
  // 50,000.
  Open(GamePanel::DeemPop, std::to_string(Threshold() / 4));
  EXPECT_FALSE(Shown("MainPop/TopBar/Dollar/finger"));
  Wait(2);
  EXPECT_NEAR(Fill("DeemPop/Progress/bar"), 0.75f, 0.001f);
  EXPECT_EQ(TextOf("DeemPop/Progress/DollarValue"), "75K");
  EXPECT_EQ(Player().Dollar.Value, Threshold() / 2);

  // Above the threshold the offer grows with the balance, and the bar stays full.
  Player().DoAddDollar(Threshold(), ShowType::Update);
  Press("DeemPop/Close");
  Open(GamePanel::DeemPop);
  // 50,000 + 100,000 cents. The 25,000 that was only displayed must not appear here.
  EXPECT_EQ(TextOf("DeemPop/Select/DeemCount"), "$1500.00");
  EXPECT_EQ(Fill("DeemPop/Progress/bar"), 1.f);
}

TEST_F(RedemptionTest, TheMissionsLeadToALastOneThatNeverCompletesAndNothingIsPaid) {
  int64_t now = kStartUtcMillis;
  Player().DoAddDollar(Threshold(), ShowType::Update);
  Press("MainPop/TopBar/Dollar");
  Press("DeemPop/Cashout");
  ASSERT_THAT(Popups(), ElementsAre("DeemMissionGuidePop"));
  EXPECT_THAT(
      TextOf("DeemMissionGuidePop/Message"),
      AllOf(HasSubstr("$1000.00 in play money"), HasSubstr("Nothing is paid out, to PAYPAL")));
  Press("DeemMissionGuidePop/KeepGoing");
  ASSERT_THAT(Popups(), ElementsAre("DeemMissionPop"));
  EXPECT_EQ(TextOf("DeemMissionPop/Mission/MissionValue"), "0/300");
  EXPECT_FALSE(Clickable("DeemMissionPop/Finish"));
  Press("DeemMissionPop/Close");

  // Once explained, the cash button goes straight to the missions, also after a restart.
  Press("MainPop/TopBar/Dollar");
  EXPECT_THAT(Popups(), ElementsAre("DeemMissionPop"));
  Press("DeemMissionPop/Close");

  const int missions = static_cast<int>(Missions().MissionCount.size());
  // Stops before the last mission, which is checked on its own below because it cannot be
  // finished.
  for (int id = 0; id + 1 < missions; ++id) {
    SCOPED_TRACE(Current().MissionMes);
    ASSERT_EQ(Current().MissionId, id);
    Accomplish(Current(), now);
    // The popup is opened only after the mission is done, as a login mission restarts the game.
    Press("MainPop/TopBar/Mission");
    ASSERT_TRUE(Clickable("DeemMissionPop/Finish"));
    // Low completion figures are not worth showing.
    EXPECT_EQ(Shown("DeemMissionPop/Message"), Current().MissionCompletion >= 8000);
    // A second tap on the way out must not finish the next mission as well.
    Do("tap DeemMissionPop/Finish");
    Do("tap DeemMissionPop/Finish");
    Wait(0.7);
    // One event and a stored count of id + 1 show that the double tap finished one mission. The
    // button is locked again because the next mission has yet to be done.
    EXPECT_EQ(EventCount(fmt::format("mission_{}", id)), 1);
    EXPECT_EQ(Stored("missionCompleteCount"), id + 1);
    EXPECT_FALSE(Clickable("DeemMissionPop/Finish"));
    Press("DeemMissionPop/Close");
  }

  // Launches at the day already reached, so that the calendar does not run backwards.
  Launch(kCampaign, now);
  Accomplish(Current(), now);
  // Does twice what the mission asks, yet the progress must stop at nine tenths: a target of 300
  // would show 270/300.
  Accomplish(Current(), now);
  Press("MainPop/TopBar/Dollar");
  const int target = Current().MissionCount;
  EXPECT_EQ(TextOf("DeemMissionPop/Mission/MissionValue"),
            fmt::format("{}/{}", target * 9 / 10, target));
  EXPECT_THAT(TextOf("DeemMissionPop/Mission/MissionMes"), HasSubstr("nothing is paid out"));
  EXPECT_EQ(TextOf("DeemMissionPop/Message/Progress/Value"), "95%");
  EXPECT_EQ(TextOf("DeemMissionPop/Message/title"), "Pretend cash-out of $1000.00");
  EXPECT_FALSE(Clickable("DeemMissionPop/Finish"));
  // Even a tap on the locked button must log no event and leave the balance as it was.
  Do("tap DeemMissionPop/Finish");
  Wait(0.7);
  EXPECT_EQ(EventCount(fmt::format("mission_{}", missions - 1)), 0);
  EXPECT_EQ(Player().Dollar.Value, Threshold());
}

TEST_F(RedemptionTest, TheNextDayGiftOpensOnALaterLoginDayAndPaysOnce) {
  // Armed on the first day, shortly before midnight.
  const int64_t evening = kStartUtcMillis + 12 * 3'600'000 - 40'000;
  Launch(kCampaign, evening);
  const int armedWith = GameConfig::Instance().DailyGiftStartValue;
  // A balance of this size is enough for the gift's button to be there to press.
  Player().DoAddDollar(armedWith, ShowType::Update);
  Press("MainPop/TopBar/DailyGift");
  EXPECT_EQ(TextOf("TomorrowGiftPop/Value"), "$200.00");
  EXPECT_THAT(AllTexts("TomorrowGiftPop"),
              AllOf(HasSubstr("play money"), HasSubstr("Nothing is paid out")));
  EXPECT_FALSE(Clickable("TomorrowGiftPop/Claim"));
  EXPECT_FALSE(Shown("TomorrowGiftPop/Ready"));
  EXPECT_THAT(TextOf("TomorrowGiftPop/TimeLeft/Value"), testing::StartsWith("0:00:"));
  // Lets the last seconds run out on the clock, so the label changes while the game is still in
  // its first login day.
  StepUntil([this] { return TextOf("TomorrowGiftPop/TimeLeft/Value") == "CLICK"; });
  // Still locked: the day has not yet begun for the player.
  EXPECT_FALSE(Clickable("TomorrowGiftPop/Claim"));
  Press("TomorrowGiftPop/Close");

  Launch(kCampaign, evening + kDayMillis);
  Press("MainPop/TopBar/DailyGift");
  EXPECT_FALSE(Shown("TomorrowGiftPop/TimeLeft"));
  EXPECT_TRUE(Shown("TomorrowGiftPop/Ready"));
  // The second tap comes before the popup has gone. The balance may grow by one gift only, and the
  // claim is logged once.
  Do("tap TomorrowGiftPop/Claim");
  Do("tap TomorrowGiftPop/Claim");
  Wait(3);
  EXPECT_THAT(Popups(), testing::IsEmpty());
  EXPECT_EQ(Player().Dollar.Value, armedWith + GameConfig::Instance().DailyGiftValue);
  EXPECT_EQ(Stored("2048_daily_gift"), 1);
  EXPECT_EQ(EventCount("second_day_claim"), 1);

  Launch(kCampaign, evening + 2 * kDayMillis);
  EXPECT_FALSE(Shown("MainPop/TopBar/DailyGift"));
  // Opened by its id, since the button is gone. A gift already claimed shows the locked state with
  // its countdown, even on a later day.
  Open(GamePanel::TomorrowGiftPop);
  EXPECT_FALSE(Clickable("TomorrowGiftPop/Claim"));
  EXPECT_TRUE(Shown("TomorrowGiftPop/TimeLeft"));
  EXPECT_FALSE(Shown("TomorrowGiftPop/Ready"));
}

}  // namespace
}  // namespace plinkora::game
