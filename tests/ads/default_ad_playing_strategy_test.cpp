/*
 * Tests the choice of ad units, the caps and the retries of DefaultAdPlayingStrategy without an
 * SDK. A test sets which units the fake players call ready, raises the players' events by hand,
 * and reads the unit offered and the loads requested. Start must come first, because it gives the
 * strategy the players whose events it reacts to.
 */
#include "ads/default_ad_playing_strategy.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "backend/tavoro.h"
#include "platform/plugins/stand_ins.h"
#include "support/engine_test.h"

namespace plinkora::ads {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Players whose readiness the test decides, and which only note what they are asked to load.
struct FakeRewardedPlayer final : IRewardedVideoPlayer {
  void RequestRewardedVideo(const std::string& adUnitId) override { requests.push_back(adUnitId); }
  bool HasRewardedVideo(const std::string& adUnitId) override { return ready.contains(adUnitId); }
  void ShowRewardedVideo(const std::string& /*adUnitId*/,
                         const std::string& /*placement*/) override {}

  std::set<std::string> ready;
  // Kept in order and with repeats, so a test sees a superfluous load as well as a lacking one.
  std::vector<std::string> requests;
};

struct FakeInterstitialPlayer final : IInterstitialVideoPlayer {
  void RequestInterstitialVideo(const std::string& adUnitId) override {
    requests.push_back(adUnitId);
  }
  bool HasInterstitialVideo(const std::string& adUnitId) override {
    return ready.contains(adUnitId);
  }
  void ShowInterstitialVideo(const std::string& /*adUnitId*/,
                             const std::string& /*placement*/) override {}

  std::set<std::string> ready;
  std::vector<std::string> requests;
};

class StrategyTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallStandIns();
    // The client installs the logger, and its scheduler runs the retry timers.
    backend::Tavoro::Application();
  }

  DefaultAdPlayingStrategy& Start(DefaultAdPlayingStrategyConfiguration configuration) {
    // Destroys the strategy of an earlier Start, which ends the reference returned then. The fakes
    // are not reset and keep their ready units and requests.
    strategy_.emplace(std::move(configuration));
    strategy_->SetRewardedVideoPlayer(&rewarded);
    strategy_->SetInterstitialVideoPlayer(&interstitial);
    return *strategy_;
  }

  FakeRewardedPlayer rewarded;
  FakeInterstitialPlayer interstitial;

 private:
  // Declared after the players and so destroyed before them; its pointers to them stay valid for
  // its whole life.
  std::optional<DefaultAdPlayingStrategy> strategy_;
};

TEST_F(StrategyTest, EachKindGetsItsFirstUnitByPriority) {
  using Units = std::vector<AdUnitConfiguration>;
  using Id = std::optional<std::string>;
  // An empty Id expects no unit of that kind. The numbers in a unit are its priority and its cap.
  const struct {
    const char* why;
    Units units;
    Id rewarded, interstitial, banner;
  } kCases[] = {
      {"nothing configured", {}, {}, {}, {}},
      {"the lower priority wins",
       {{AdType::Interstitial, "second", 2, 9}, {AdType::Interstitial, "first", 1, 9}},
       {},
       "first",
       {}},
      {"equal priorities keep the list's order",
       {{AdType::Interstitial, "listed", 1, 9}, {AdType::Interstitial, "later", 1, 9}},
       {},
       "listed",
       {}},
      {"kinds do not mix",
       {{AdType::Banner, "strip", 0, 0}, {AdType::Rewarded, "video", 3, 0}},
       "video",
       {},
       "strip"},
  };
  for (const auto& each : kCases) {
    DefaultAdPlayingStrategy& strategy = Start({.AdUnits = each.units});
    EXPECT_EQ(strategy.GetRewardedVideoAdUnitId("any"), each.rewarded) << each.why;
    EXPECT_EQ(strategy.GetInterstitialVideoAdUnitId("any"), each.interstitial) << each.why;
    EXPECT_EQ(strategy.GetBannerAdUnitId("any"), each.banner) << each.why;
  }
  EXPECT_TRUE(Logged("[DefaultAdPlayingStrategy] No ad unit id found."));
}

// Only interstitials are refused past their cap, but a play of either kind loads the next ad only
// while the unit is within it, and only when none is ready.
TEST_F(StrategyTest, PlaysLoadTheNextAdUntilTheUnitIsPastItsCap) {
  DefaultAdPlayingStrategy& strategy =
      Start({.AdUnits = {{AdType::Rewarded, "video", 1, 2}, {AdType::Interstitial, "full", 1, 1}}});
  // The cap is 2. The first close finds an ad ready and loads nothing, the second is within the
  // cap with none ready and loads, and the third is past it: one request in all.
  rewarded.ready.insert("video");
  rewarded.OnClosed.Raise("video", "skill");
  rewarded.ready.clear();
  rewarded.OnClosed.Raise("video", "skill");
  rewarded.OnClosed.Raise("video", "skill");
  EXPECT_THAT(rewarded.requests, ElementsAre("video"));
  // Three plays are past the cap, yet a rewarded unit is still offered.
  EXPECT_EQ(strategy.GetRewardedVideoAdUnitId("skill"), "video");

  // With a cap of 1, the first dismissal loads again and leaves the unit on offer; the second
  // makes 2 plays and ends both.
  interstitial.OnDismissed.Raise("full", "shoot");
  EXPECT_EQ(strategy.GetInterstitialVideoAdUnitId("shoot"), "full");
  interstitial.OnDismissed.Raise("full", "shoot");
  EXPECT_EQ(strategy.GetInterstitialVideoAdUnitId("shoot"), std::nullopt);
  // A unit that is not configured must neither be requested nor disturb the others.
  interstitial.OnDismissed.Raise("unknown", "shoot");
  EXPECT_THAT(interstitial.requests, ElementsAre("full"));
}

TEST_F(StrategyTest, TimersForUnitsItDoesNotKnowEndWithAnError) {
  DefaultAdPlayingStrategy& strategy = Start({.AdUnits = {{AdType::Rewarded, "video", 1, 2}}});
  // A timer may carry no unit at all or one that is not configured; the two cases are told apart
  // by their log entries.
  strategy.TimerTimeout(std::nullopt);
  EXPECT_TRUE(Logged("Strategy: ad unit id can not null."));
  strategy.TimerTimeout("elsewhere");
  EXPECT_TRUE(Logged("Strategy: Not found ad unit id"));

  // Without intervals a failure has no series to start.
  rewarded.OnLoadFailed.Raise("video", "no fill");
  // Long enough for a wrongly started timer to show itself as a request.
  Wait(60);
  EXPECT_TRUE(Logged("Retry max times."));
  EXPECT_THAT(rewarded.requests, IsEmpty());
}

}  // namespace
}  // namespace plinkora::ads
