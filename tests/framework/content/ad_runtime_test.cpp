/*
 * Tests the ad runtimes at two levels. AdRuntimeTest drives a ScriptedRuntime by hand: Start makes
 * the units, the tests play the network by calling its report methods such as OnAdClosed, and
 * Frames lets the runtime act on those reports. AdManagerTest goes through ModuleHub::Ad() and the
 * engine's own steps, to see which runtime is chosen from the settings and how the dummy and
 * favour runtimes behave. The last fixture covers settings that name a network twice.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/content/ads/ad_assist_data.h"
#include "framework/content/ads/ad_factory.h"
#include "framework/content/ads/ad_manager.h"
#include "framework/content/ads/dummy_runtime.h"
#include "framework/runtime/core/vellix_app.h"
#include "platform/core/clock.h"
#include "scripted_ad_runtime.h"
#include "support/engine_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class AdRuntimeTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    VellixApp::OnSceneLoaded();
    runtime_.Init([this](AdType kind) { loaded_.push_back(kind); },
                  [this](const AdImpressionData*) { ++shown_; },
                  [this](AdType kind) { closed_.push_back(kind); });
  }

  void Start(const std::string& param) {
    runtime_.SetParam(param);
    runtime_.Start();
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime_.UpdateFrame();
  }
  // Started, with every unit loaded.
  void StartLoaded(const std::string& param) {
    // A frame handles one unit, so the first round of frames makes each unit ask for its ad and
    // the second takes in the reported successes.
    Start(param);
    const int count = runtime_.allInst().Count();
    Frames(count);
    for (const auto& unit : runtime_.allInst()) runtime_.OnAdLoadSuccess(unit->id);
    Frames(count);
  }
  AdShowCallback Record() {
    return [this](AdErrorCode code) { answers_.push_back(code); };
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& unit : runtime_.allInst()) ids.push_back(unit->id);
    return ids;
  }

  ScriptedRuntime runtime_;
  std::vector<AdType> loaded_;
  std::vector<AdType> closed_;
  std::vector<AdErrorCode> answers_;
  int shown_ = 0;
};

TEST_F(AdRuntimeTest, MakesOneUnitPerIdOfItsParameter) {
  // The parameter is the app key, the rewarded ids and the full ids, split by | with ; between
  // ids. Blank and repeated ids are skipped: in "key|r1;;r1|r1;f1" the r1 of the full list is
  // dropped too, so one rewarded unit and f1 remain. Each Start replaces the units of the case
  // before.
  const struct {
    const char* param;
    std::vector<std::string> ids;
    int rewarded;
  } kCases[] = {
      {"key|r1;r2|f1", {"r1", "r2", "f1"}, 2},
      {"key|r1;;r1|r1;f1", {"r1", "f1"}, 1},
      {"key||f1", {"f1"}, 0},
      {"key", {}, 0},
  };
  for (const auto& each : kCases) {
    Start(each.param);
    EXPECT_THAT(Ids(), ElementsAreArray(each.ids)) << each.param;
    EXPECT_EQ(
        std::ranges::count_if(runtime_.allInst(),
                              [](const auto& unit) { return unit->curAdType == AdType::Reward; }),
        each.rewarded)
        << each.param;
  }
  EXPECT_EQ(runtime_.appKey(), "key");
  EXPECT_EQ(runtime_.FirstVideoId(), "");

  // A custom ad address puts a unit of its own in front, which FirstVideoId passes over.
  AdAssistData::SetCustomAdUrl("http://127.0.0.1:1/ads.json");
  Start("key|r1");
  EXPECT_THAT(Ids(), ElementsAre("custom_video_0001", "r1"));
  EXPECT_EQ(runtime_.FirstVideoId(), "r1");
}

TEST_F(AdRuntimeTest, HandlesOneUnitAFrame) {
  Start("key|r1;r2|f1");
  Frames(2);
  EXPECT_EQ(runtime_.Unit("r2").loads, 1);
  EXPECT_EQ(runtime_.Unit("f1").loads, 0);
  Frames(1);
  EXPECT_EQ(runtime_.Unit("f1").loads, 1);

  // A report is only noted; HasAd changes when the next frame handles it. One frame is enough
  // though r1 and r2 come first, so units still loading do not hold f1 back. The unknown id is
  // ignored.
  runtime_.OnAdLoadSuccess("f1");
  runtime_.OnAdLoadSuccess("nobody");
  EXPECT_FALSE(runtime_.HasAd(AdType::Full));
  Frames(1);
  EXPECT_TRUE(runtime_.HasAd(AdType::Full));
  EXPECT_FALSE(runtime_.HasAd(AdType::Reward));
  EXPECT_THAT(loaded_, ElementsAre(AdType::Full));
}

TEST_F(AdRuntimeTest, AShowEarnsItsRewardByCloseAfterARewardOrAnImpression) {
  using Report = std::function<void(AdRuntimeBase&)>;
  // The reward needs a close and, before it, a reward or an impression; a reward followed by a
  // failure to play earns nothing. shown counts only the shows that earned it, with or without an
  // impression.
  const struct {
    const char* name;
    Report report;
    AdErrorCode answer;
    int shown;
  } kCases[] = {
      {"reward and close", [](auto& run) { run.OnAdReceivedReward(), run.OnAdClosed(); },
       AdErrorCode::None, 1},
      {"impression and close", [](auto& run) { run.OnAdImpression({}), run.OnAdClosed(); },
       AdErrorCode::None, 1},
      {"close alone", [](auto& run) { run.OnAdShown(), run.OnAdClicked(), run.OnAdClosed(); },
       AdErrorCode::NoReward, 0},
      {"failed to play", [](auto& run) { run.OnAdReceivedReward(), run.OnAdFailedToPlay(); },
       AdErrorCode::NoReward, 0},
      {"expired", [](auto& run) { run.OnAdExpire(); }, AdErrorCode::NoReward, 0},
      {"finished by the unit", [](auto& run) { run.FinishShow(); }, AdErrorCode::NoReward, 0},
  };
  for (const auto& each : kCases) {
    answers_.clear();
    closed_.clear();
    shown_ = 0;
    StartLoaded("key|r1");
    runtime_.ShowWithType(AdType::Reward, Record(), {.placement = "test"});
    Frames(1);
    EXPECT_EQ(runtime_.Unit("r1").shows, 1) << each.name;
    EXPECT_EQ(runtime_.Unit("r1").mShowParam.placement, "test");
    each.report(runtime_);
    // The caller is not answered from inside the network's report but in the next frame.
    EXPECT_THAT(answers_, IsEmpty()) << each.name;
    Frames(1);
    EXPECT_THAT(answers_, ElementsAre(each.answer)) << each.name;
    EXPECT_EQ(shown_, each.shown) << each.name;
    EXPECT_THAT(closed_, ElementsAre(AdType::Reward)) << each.name;
    Frames(1);
    EXPECT_EQ(runtime_.Unit("r1").loads, 2) << each.name << ": it loads again";
  }
}

TEST_F(AdRuntimeTest, ARewardWithoutACloseKeepsTheShowRunning) {
  StartLoaded("key|r1");
  runtime_.ShowWithType(AdType::Reward, Record(), {});
  Frames(1);
  runtime_.OnAdReceivedReward();
  Frames(3);
  EXPECT_THAT(answers_, IsEmpty());
  runtime_.OnAdClosed();
  Frames(1);
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::None));
}

TEST_F(AdRuntimeTest, AShowThatThrowsEndsAtOnceWithoutReward) {
  StartLoaded("key|r1");
  runtime_.Unit("r1").throwOnShow = true;
  runtime_.ShowWithType(AdType::Reward, Record(), {});
  Frames(2);
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::NoReward));
  // The runtime itself catches and logs the exception, so none reaches the engine's count.
  EXPECT_EQ(TakeCaughtExceptions(), 0);
  EXPECT_TRUE(Logged("the player crashed"));
}

TEST_F(AdRuntimeTest, RotatesAmongTheReadyUnitsOfAKind) {
  StartLoaded("key|A;B|F");
  std::vector<std::string> shownUnits;
  for (int show = 0; show < 3; ++show) {
    runtime_.ShowWithType(AdType::Reward, Record(), {});
    Frames(1);
    shownUnits.push_back(runtime_.curShowInst()->id);
    runtime_.OnAdReceivedReward();
    runtime_.OnAdClosed();
    // One frame ends the show and the next lets the shown unit load again. The other unit is still
    // ready, so its repeated success must do no harm.
    Frames(2);
    for (const std::string id : {"A", "B"}) runtime_.OnAdLoadSuccess(id);
    Frames(2);
  }
  EXPECT_THAT(shownUnits, ElementsAre("A", "B", "A"));
}

// Every request is answered once: a second show in the same frame is refused rather than lost,
// and what the network says of loading while a unit is on show cannot end the show.
TEST_F(AdRuntimeTest, AnswersEveryShowExactlyOnce) {
  StartLoaded("key|A;B");
  runtime_.ShowWithType(AdType::Reward, Record(), {});
  runtime_.ShowWithType(AdType::Reward, Record(), {});
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::DisplayErr));
  runtime_.OnAdLoadSuccess("A");
  Frames(1);
  ASSERT_NE(runtime_.curShowInst(), nullptr);
  EXPECT_EQ(runtime_.curShowInst()->id, "A");
  runtime_.OnAdLoadFailed("A");
  runtime_.OnAdReceivedReward();
  runtime_.OnAdClosed();
  runtime_.OnAdLoadSuccess("A");
  Frames(3);
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::DisplayErr, AdErrorCode::None));
  // The refused request is not kept for later, so B is still unused and takes the next turn.
  EXPECT_EQ(runtime_.Unit("B").shows, 0);

  runtime_.ShowWithType(AdType::Reward, Record(), {});
  Frames(1);
  EXPECT_EQ(runtime_.curShowInst()->id, "B");
}

TEST_F(AdRuntimeTest, WithNothingReadyTheCallerIsToldItIsLoading) {
  Start("key|r1");
  runtime_.ShowWithType(AdType::Reward, Record(), {});
  // A null callback is allowed: there is nobody to tell, and answers_ stays at one entry.
  runtime_.ShowWithType(AdType::Full, nullptr, {});
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::Loading));
}

TEST_F(AdRuntimeTest, ReloadsAfterGrowingDelaysUntilOneSucceeds) {
  Start("key|r1");
  std::vector<double> loadSeconds;
  const double start = Clock::Instance().gameTime();
  // The load fails before the call that began it has returned, which the runtime must cope with.
  // The delays between the attempts are 5, 10, 12, 15 and 15 seconds; the rounding hides the
  // fraction by which a frame comes late.
  runtime_.Unit("r1").onLoad = [&](ScriptedInst& unit) {
    loadSeconds.push_back(std::round(Clock::Instance().gameTime() - start));
    runtime_.OnAdLoadFailed(unit.id);
  };
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Frames(1);
    Step();
  }
  EXPECT_THAT(loadSeconds, ElementsAre(0, 5, 15, 27, 42, 57));

  // Without the handler the load no longer fails by itself, so the test reports one success and
  // one failure. A load within 5.1 seconds then shows the first delay of 5 again, not another 15.
  runtime_.Unit("r1").onLoad = nullptr;
  runtime_.OnAdLoadSuccess("r1");
  Frames(1);
  runtime_.OnAdLoadFailed("r1");
  Frames(1);
  const int loads = runtime_.Unit("r1").loads;
  Wait(5.1);
  EXPECT_EQ(runtime_.Unit("r1").loads, loads + 1) << "a success starts the series again";
}

TEST_F(AdRuntimeTest, RetriesAFailedStartEveryThreeSeconds) {
  runtime_.failInit = true;
  Start("key|r1");
  // Starts are tried at 0, 3 and 6 seconds. The fourth, at 9, succeeds and ends the retries.
  Wait(7.0);
  EXPECT_EQ(runtime_.inits, 3);
  runtime_.failInit = false;
  Wait(3.0);
  EXPECT_EQ(runtime_.inits, 4);
  Wait(9.0);
  EXPECT_EQ(runtime_.inits, 4);
  EXPECT_THAT(Ids(), ElementsAre("r1"));
}

TEST_F(AdRuntimeTest, AnOfferWallAnswersThroughTheCallbackOfItsShow) {
  EXPECT_FALSE(runtime_.HasOfferWall());
  runtime_.SetOfferWallReady(true);
  EXPECT_TRUE(runtime_.HasOfferWall());
  std::vector<std::string> answers;
  // A close with no show before it finds no callback and is ignored.
  runtime_.OnOfferWallClose({});
  runtime_.ShowOfferWall([&](const OfferWallShowData& data) { answers.push_back(data.ToString()); },
                         {});
  EXPECT_EQ(runtime_.offerWalls, 1);
  runtime_.OnOfferWallClose({.credits = "5", .totalCredits = "9"});
  EXPECT_THAT(answers, ElementsAre("isError=False credits 5 totalCredits 9"));
}

TEST(OfferWallShowDataTest, ReadsAsItsFlagAndCredits) {
  EXPECT_EQ((OfferWallShowData{.isError = false, .credits = "10", .totalCredits = "30"}.ToString()),
            "isError=False credits 10 totalCredits 30");
  // Empty credits leave only the spaces around them, hence the double space and the one at the
  // end.
  EXPECT_EQ(OfferWallShowData{.isError = true}.ToString(), "isError=True credits  totalCredits ");
}

// A type of its own lets the tests register it under a name and recognise it by dynamic_cast.
class IronSourceRuntime final : public ScriptedRuntime {};

class AdManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    StartEngine(R"({"framework": {"HarluxSetting": {"allSetting": [
      {"name": "Max", "group": "Ad", "param": [{"android": "max-key|m1|mf1"}]},
      {"name": "IronSource", "group": "Ad", "param": [{"android": "iron-key|i1|if1"}]}]}}})");
    VellixApp::OnSceneLoaded();
  }
};

TEST_F(AdManagerTest, ChoosesTheFirstAdEntryWhoseRuntimeIsPresent) {
  // The first entry in the settings has no runtime registered, so the second is taken. The
  // registration comes before ModuleHub::Ad(), whose manager already holds its runtime when it is
  // returned.
  AssemblyHelper::Register<IronSourceRuntime>("Harlux.Ad.IronSource.Runtime", "IronSourceRuntime");
  AdManager& ads = ModuleHub::Ad();
  auto* runtime = dynamic_cast<IronSourceRuntime*>(ads.runtime());
  ASSERT_NE(runtime, nullptr);
  EXPECT_EQ(runtime->settingData()->name, GameSettingNames::IronSource);
  EXPECT_FALSE(ads.HasVideo());

  // An empty parameter means the one from the settings.
  ads.StartInit("");
  EXPECT_EQ(runtime->appKey(), "iron-key");
  ads.StartInit("other|x");
  EXPECT_EQ(runtime->inits, 1) << "a runtime starts once a process";

  std::vector<AdType> loaded;
  ads.adLoaded.Subscribe(ads, [&](AdType kind) { loaded.push_back(kind); });
  ads.adLoaded.Subscribe(ads, [](AdType) { throw std::runtime_error("a listener fails"); });
  // The units i1 and if1 need a frame each before a success can be reported.
  Step(2);
  runtime->OnAdLoadSuccess("i1");
  Step(1);
  EXPECT_TRUE(ads.HasVideo());
  EXPECT_FALSE(ads.HasFull());
  EXPECT_THAT(loaded, ElementsAre(AdType::Reward));
  EXPECT_TRUE(Logged("a listener fails"));
}

TEST_F(AdManagerTest, WithoutANetworkTheDummyStandsInAndNeverHasAnAd) {
  AdManager& ads = ModuleHub::Ad();
  ASSERT_EQ(ads.runtime(), AdFactory::dummyInstance().get());
  ads.StartInit("");
  EXPECT_EQ(ads.runtime()->originalParam(), AdAssistData::kDummyAppKey);
  // A minute leaves room for several retries, so no ad turns up late either.
  Wait(60.0);
  EXPECT_FALSE(ads.HasVideo());
  EXPECT_FALSE(ads.HasFull());

  std::vector<AdErrorCode> answers;
  ads.ShowVideo([&](AdErrorCode code) { answers.push_back(code); }, {});
  ads.ShowOfferWall([](const OfferWallShowData&) {}, {});
  EXPECT_THAT(answers, ElementsAre(AdErrorCode::Loading));
  EXPECT_FALSE(ads.HasOfferWall());
}

TEST_F(AdManagerTest, TheFavourRuntimeLoadsInTwoSecondsAndAlwaysRewards) {
  AdManager& ads = ModuleHub::Ad();
  std::vector<AdErrorCode> answers;
  int shown = 0;
  // Listeners must accept null: the favour runtime reports its shows without impression data.
  ads.adSuccessShown.Subscribe(ads, [&](const AdImpressionData* data) {
    EXPECT_EQ(data, nullptr);
    ++shown;
  });
  ads.UseFavour();
  // Asked at once, the runtime is still loading, and the refused show is not counted in shown.
  ads.ShowVideo([&](AdErrorCode code) { answers.push_back(code); }, {});
  Wait(2.1);
  EXPECT_TRUE(ads.HasVideo());
  EXPECT_TRUE(ads.HasFull());
  for (int show = 0; show < 2; ++show) {
    ads.ShowFull([&](AdErrorCode code) { answers.push_back(code); }, {});
    Step(3);
    Wait(2.1);
  }
  EXPECT_THAT(answers, ElementsAre(AdErrorCode::Loading, AdErrorCode::None, AdErrorCode::None));
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(ads.HasFull());
}

TEST_F(AdManagerTest, UseDummyStartsTheDummyWithItsTestUnits) {
  AdManager& ads = ModuleHub::Ad();
  ads.UseDummy();
  // UseDummy starts the runtime without StartInit. Four frames are enough for the full unit to
  // reach ReLoad.
  Step(4);
  ASSERT_EQ(ads.runtime(), AdFactory::dummyInstance().get());
  EXPECT_EQ(ads.runtime()->FirstVideoId(), "dummy-reward-1");
  EXPECT_EQ(ads.runtime()->FindInst("dummy-full-1")->mLifeStatus, AdLifeStatus::ReLoad);
}

TEST_F(AdManagerTest, AfterAStartAnotherRuntimeStaysIdle) {
  AdManager& ads = ModuleHub::Ad();
  ads.StartInit("");
  ads.UseFavour();
  // UseFavour still switches the runtime, but since another has been started, the new one is not:
  // it makes no units, and 3 seconds, enough for its ads when it is started, bring none.
  Wait(3.0);
  EXPECT_EQ(ads.runtime(), AdFactory::favourInstance().get());
  EXPECT_TRUE(ads.runtime()->allInst().empty());
  EXPECT_FALSE(ads.HasVideo());
}

// A settings file that names one network twice must not cost the game its ad module.
class DoubledAdEntryTest : public test::EngineTest {
 protected:
  void SetUp() override {
    // The entries differ in key and id, so the parameter shows which one was kept.
    StartEngine(R"({"framework": {"HarluxSetting": {"allSetting": [
      {"name": "IronSource", "group": "Ad", "param": [{"android": "first-key|i1"}]},
      {"name": "IronSource", "group": "Ad", "param": [{"android": "second-key|i2"}]}]}}})");
    VellixApp::OnSceneLoaded();
  }
};

TEST_F(DoubledAdEntryTest, TheFirstEntryOfANameCounts) {
  AssemblyHelper::Register<IronSourceRuntime>("Harlux.Ad.IronSource.Runtime", "IronSourceRuntime");
  AdManager& ads = ModuleHub::Ad();
  ASSERT_NE(dynamic_cast<IronSourceRuntime*>(ads.runtime()), nullptr);
  EXPECT_EQ(AdFactory::allAds().Count(), 1);
  EXPECT_EQ(ads.runtime()->originalParam(), "first-key|i1");
  EXPECT_TRUE(Logged("The ad entry IronSource is given twice"));
}

}  // namespace
}  // namespace plinkora::framework
