/*
 * Plays through the free-gift screens by taps and by restarts at chosen clock times, checking what
 * is shown, what is stored and what must never leave the form. The fixture's helpers follow the
 * path in order: a gift is marked and confirmed, a wait of a day follows, then the address form,
 * then the delivery stages. Tests that begin further along skip ahead through the controller that
 * Gift() returns. A restart with Launch goes back to the stored state, so a value set only in
 * memory is gone afterwards.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "game/screens/inkind/in_kind_ctr.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/dropdown.h"
#include "play/screens/screens_test.h"
#include "playtest/driver.h"
#include "support/http_server.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Mode = AdMediationStandIn::Mode;

constexpr int64_t kHourMillis = 3'600'000;
constexpr int64_t kDayMillis = 24 * kHourMillis;
constexpr const char* kNoBoostersLeft =
    "Ad chances have reached the limit.\nPlease try the next day.";

// The order of the table below matters: FillTheAddress leaves ZipCode for last and takes its text
// from kAddress[4].
struct AddressField {
  const char* field;
  const char* typed;
};
// Made-up words, so that finding one anywhere can only mean it was kept.
constexpr AddressField kAddress[] = {{"FullName", "Qzvrelm Ostrak"},
                                     {"PhoneNumber", "5550199473"},
                                     {"Address", "17 Vormwick Lane"},
                                     {"City", "Plaxtonbury"},
                                     {"ZipCode", "ZX9Q4"}};

class InKindTest : public ScreensTest {
 protected:
  static InKindCtr& Gift() { return InKindCtr::Instance(); }
  std::string AllTexts(const std::string& popup) {
    std::string joined;
    for (const std::string& text : Texts(popup)) joined += text + "\n";
    return joined;
  }
  // The type command names no field, so the press has to come first to choose the one that
  // receives the keys.
  void TypeInto(const std::string& field, const std::string& text) {
    Press("AddressInputPop/" + field);
    Do("type " + text);
  }
  // Whether any file of the player's holds the text.
  bool StoredAnywhere(std::string_view text) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
      if (!entry.is_regular_file()) continue;
      // Read in binary and searched as raw bytes, so the text is found wherever it lies in the
      // file, whatever the file's format.
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string content{std::istreambuf_iterator<char>(file), {}};
      if (content.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Straight to the first delivery stage.
  void StartDelivery() {
    // These calls pass over the day's wait and the address form, which a test that goes by taps
    // has to get through first.
    Gift().ChooseToWait(0);
    Gift().StartInKindStep();
  }

  // Confirming needs a marked gift, and a marking outlasts a closing.
  void ChooseTheThirdGift() {
    Press("MainPop/TopBar/InKind");
    // A failed ASSERT in a helper returns from the helper alone, which is why the test calls these
    // two inside ASSERT_NO_FATAL_FAILURE.
    ASSERT_THAT(Popups(), ElementsAre("InKindChoosePop"));
    EXPECT_THAT(AllTexts("InKindChoosePop"), HasSubstr("nothing is shipped"));
    // Nothing is marked yet, so this confirm must be refused with the toast and leave the popup
    // open for the next press.
    Press("InKindChoosePop/Confirm");
    EXPECT_EQ(Toast(), "Please choose one gift free.");
    // Gift2 counts from zero: it is the third gift, and the test later expects 2 in
    // 2048_chooseIndex.
    Press("InKindChoosePop/Rewards/Viewport/Content/Gift2");
    Press("InKindChoosePop/Close");
    Press("MainPop/TopBar/InKind");
    EXPECT_TRUE(Shown("InKindChoosePop/Rewards/Viewport/Content/Gift2/Choose"));
    // Confirm is hit twice in a row. The test then expects exactly one InKindPop, so the second
    // hit must not open another.
    Do("tap InKindChoosePop/Confirm");
    Press("InKindChoosePop/Confirm");
  }

  // The form says what becomes of the address, and asks for each field until all are filled.
  void FillTheAddress() {
    // Closing the unfinished form must not count as done: the button has to bring it back, and the
    // first toast has to be the same each time.
    for (int reopen = 0; reopen < 2; ++reopen) {
      Press("MainPop/TopBar/InKind");
      ASSERT_THAT(Popups(), ElementsAre("AddressInputPop"));
      EXPECT_THAT(AllTexts("AddressInputPop"),
                  AllOf(HasSubstr("Nothing is shipped"), HasSubstr("neither stored nor sent")));
      Press("AddressInputPop/Confirm");
      EXPECT_EQ(Toast(), "Please input your FullName");
      Press("AddressInputPop/Close");
    }
    Press("MainPop/TopBar/InKind");
    EXPECT_EQ(playtest::FindNode("AddressInputPop/State")->Get<Dropdown>().options(),
              Gift().StateName);
    for (const auto& [field, typed] : kAddress) {
      // With only the zip code left out, the toast must name ZipCode. While everything was empty
      // it named FullName, so it asks for what is still missing and not for a fixed field.
      if (std::string_view(field) != "ZipCode") TypeInto(field, typed);
    }
    Press("AddressInputPop/Confirm");
    EXPECT_EQ(Toast(), "Please input your ZipCode");
    TypeInto("ZipCode", kAddress[4].typed);
    Press("AddressInputPop/Confirm");
  }

  // Neither the player's files nor any request to the backend holds what was typed.
  void ExpectTheAddressNowhere(const test::HttpServer& backend) const {
    for (const auto& [field, typed] : kAddress) {
      SCOPED_TRACE(field);
      EXPECT_FALSE(StoredAnywhere(typed));
      // Typed text could travel in the query as well as in the payload, so both parts of each
      // request are searched.
      for (const test::ServedRequest& request : backend.Requests()) {
        EXPECT_EQ(request.target.find(typed), std::string::npos);
        EXPECT_EQ(request.body.find(typed), std::string::npos);
      }
    }
  }
};

TEST_F(InKindTest, AGiftIsChosenWaitedForAndAddressedWithNothingKept) {
  test::HttpServer backend;
  const std::string settings =
      fmt::format(R"({{"standIns": {{"attribution": "campaign"}}, "backend": {{"url": "{}"}}}})",
                  backend.Url());
  Launch(settings);
  ASSERT_NO_FATAL_FAILURE(ChooseTheThirdGift());
  ASSERT_THAT(Popups(), ElementsAre("InKindPop"));
  EXPECT_EQ(Stored("2048_chooseIndex"), 2);
  EXPECT_EQ(TextOf("InKindPop/Select/Name"), Gift().RewardName.at(2));
  EXPECT_TRUE(Shown("InKindPop/Wait") && !Shown("InKindPop/Step"));
  EXPECT_THAT(AllTexts("InKindPop"), HasSubstr("nothing is shipped"));

  // Time away counts.
  Launch(settings, kStartUtcMillis + 10 * kHourMillis);
  // The wait lasts 24 hours, so after 10 of them 14 x 3600 = 50,400 seconds are left. The 60
  // seconds of slack cover the game time that the taps and the start took.
  EXPECT_NEAR(Gift().ChooseWaitTime, 14 * 3600, 60);
  Press("MainPop/TopBar/InKind");
  EXPECT_THAT(TextOf("InKindPop/Wait/WaitTime/Value"),
              testing::MatchesRegex("(14:00|13:59):[0-9]{2}"));
  Press("InKindPop/Close");

  // Thirty hours lie beyond the 24-hour wait, so the same button now leads to the address form
  // instead of the countdown.
  Launch(settings, kStartUtcMillis + 30 * kHourMillis);
  ASSERT_NO_FATAL_FAILURE(FillTheAddress());
  ASSERT_THAT(Popups(), ElementsAre("InKindPop"));
  EXPECT_TRUE(Shown("InKindPop/Step") && !Shown("InKindPop/Wait"));
  EXPECT_EQ(TextOf("InKindPop/Step/Message"), Gift().StepName.front());
  EXPECT_EQ(Stored("2048_inkindState"), 2);

  // Long enough for the analytics to go out. The log is the run's, so it is read before the restart
  // that stores everything.
  Wait(20);
  // Shows that the log can be searched at all, before the next line relies on finding nothing in
  // it.
  EXPECT_TRUE(Logged("address form confirmed"));
  for (const auto& [field, typed] : kAddress) EXPECT_FALSE(Logged(typed)) << field;
  Launch(settings, kStartUtcMillis + 31 * kHourMillis);
  Wait(20);
  ExpectTheAddressNowhere(backend);
  // The checks can see: the name is stored, and the backend was spoken to.
  EXPECT_TRUE(StoredAnywhere("2048_myName"));
  EXPECT_FALSE(backend.Requests().empty());
}

TEST_F(InKindTest, BoostersShortenAStageWithinTheDaysAllowance) {
  Launch(kCampaign);
  StartDelivery();
  const int firstStage = Gift().StepTime.at(0);
  Press("MainPop/TopBar/InKind");
  EXPECT_EQ(TextOf("InKindPop/Step/ADBtn/Value"), "50:00");

  WatchVideo("InKindPop/Step/ADBtn");
  // One booster takes AdTime off the stage. The slack of 2 allows for the ticks that ran
  // meanwhile.
  EXPECT_NEAR(Gift().CurrentStepTime, firstStage - Gift().AdTime, 2);
  EXPECT_EQ(Stored("2048_inkind_limit"), Gift().AdLimitBase - 1);
  Wait(0.6);
  EXPECT_TRUE(Shown("InKindPop/Step/ADBtn") && Clickable("InKindPop/Step/ADBtn"));
  // Less is left than a booster takes: the stage ends, and the next tick starts the next one.
  WatchVideo("InKindPop/Step/ADBtn");
  Wait(1.5);
  EXPECT_EQ(Gift().StepIndex, 1);
  EXPECT_EQ(TextOf("InKindPop/Step/Message"), Gift().StepName.at(1));
  // The bar stands at -480 when a stage begins and at 0 once its time is up, as the last stage
  // shows in the next test.
  EXPECT_EQ(playtest::FindNode("InKindPop/Step/Progress/Mask/Bar")->localPosition().x, -480.f);

  // No video: the day's videos are used up, or the show fails. The button stays, and says so.
  const struct {
    Action arrange;
    std::string toast;
  } refusals[] = {
      {[] { Player().TotalAdTimesLeft = 0; }, "AD is loading..."},
      {[] { Ads().mode = Mode::FailShow; }, "AD is loading..."},
      {[] { Gift().AdLimit = 0; }, kNoBoostersLeft},
  };
  // The arrangements pile up, as the loop undoes none of them. The third case therefore still has
  // no videos left and a failing show, and its different toast means that the booster limit is
  // checked before either.
  for (const auto& refusal : refusals) {
    refusal.arrange();
    Press("InKindPop/Step/ADBtn");
    Wait(0.5);
    EXPECT_EQ(Toast(), refusal.toast);
    EXPECT_TRUE(Shown("InKindPop/Step/ADBtn") && Clickable("InKindPop/Step/ADBtn"));
  }
  EXPECT_EQ(Gift().StepIndex, 1);

  Launch(kCampaign);
  // The 0 written to AdLimit above was only in memory. The restart brings back the stored
  // allowance, which the two watched videos lowered by 2; the refused presses cost nothing.
  EXPECT_EQ(Gift().AdLimit, Gift().AdLimitBase - 2);
  Launch(kCampaign, kStartUtcMillis + kDayMillis);
  EXPECT_EQ(Gift().AdLimit, Gift().AdLimitBase);
}

// Index 99 lies past both tables. A stored choice out of range falls back to the first gift, while
// a stored stage out of range is held at the last one.
TEST_F(InKindTest, TheLastStageIsNeverLeftAndStoredIndicesBeyondTheTablesAreHeld) {
  Launch(kCampaign);
  StartDelivery();
  StoredSettings& store = StoredSettings::Instance();
  store.SetInt("2048_chooseIndex", 99);
  store.SetInt("2048_stepIndex", 99);
  // The remaining time is set in the running controller and in the store, so the restart begins
  // with about five seconds whichever of the two was written last.
  Gift().CurrentStepTime = 5;
  store.SetInt("2048_currentStepTime", 5);
  Step();
  Launch(kCampaign);
  Press("MainPop/TopBar/InKind");
  EXPECT_EQ(TextOf("InKindPop/Select/Name"), Gift().RewardName.front());
  EXPECT_EQ(TextOf("InKindPop/Step/Message"), Gift().StepName.back());
  EXPECT_THAT(Gift().StepName.back(), HasSubstr("nothing is shipped"));
  // Ten seconds outlast the five that were left, so the countdown has reached zero and has had
  // time to move on if it were going to.
  Wait(10);
  EXPECT_EQ(TextOf("InKindPop/Step/Progress/Value"), "00:00:00");
  EXPECT_EQ(Gift().StepIndex, static_cast<int>(Gift().StepTime.size()) - 1);
  EXPECT_EQ(playtest::FindNode("InKindPop/Step/Progress/Mask/Bar")->localPosition().x, 0.f);
}

}  // namespace
}  // namespace plinkora::game
