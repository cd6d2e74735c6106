/*
 * Plays ads through the whole chain, from the static facade down to a substitute for the mediation
 * SDK. StartAds registers the units and starts the players; a test then shows ads, taps the card
 * and lets time pass with Step and Wait. What happened is read from three records: the calls the
 * substitute received, the log, and the event lines gathered by EventDiary. Loads and failures are
 * answered in later steps, so checks on them have to wait.
 */
#include <locale>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/default_ad_playing_strategy.h"
#include "ads/players/mediation_players.h"
#include "ads/tavoro_ad_playing_callbacks.h"
#include "ads/tavoro_ad_playing_extensions.h"
#include "backend/tavoro.h"
#include "common/events/log_event_reporter.h"
#include "common/services/ioc_container.h"
#include "platform/core/clock.h"
#include "platform/plugins/ad_mediation_stand_in.h"
#include "platform/plugins/stand_ins.h"
#include "platform/scene/world.h"
#include "support/engine_test.h"

namespace plinkora::ads {
namespace {

using Ads = TavoroAdPlayingExtensions;
using Mode = AdMediationStandIn::Mode;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct EventDiary : common::ILogEventIntercept {
  std::string Name() const override { return "diary"; }
  int Order() const override { return 0; }
  // Hands the event back unchanged, so that listening does not alter what is reported. The line
  // holds the name and then the parameters as key=value, in the order of their container.
  common::EventSet Execute(const std::string& name,
                           const common::SharedParameters& parameters) override {
    std::string line = name;
    for (const auto& [key, value] : *parameters) line += fmt::format(" {}={}", key, value);
    lines.push_back(line);
    return {{name, parameters}};
  }

  std::vector<std::string> lines;
};

// Offers one unit for everything and counts the players it is given.
struct OtherUnitStrategy final : IAdPlayingStrategy {
  std::optional<std::string> GetRewardedVideoAdUnitId(const std::string&) override {
    return "other";
  }
  std::optional<std::string> GetInterstitialVideoAdUnitId(const std::string&) override {
    return "other";
  }
  std::optional<std::string> GetBannerAdUnitId(const std::string&) override { return {}; }
  void SetRewardedVideoPlayer(IRewardedVideoPlayer*) override { ++players; }
  void SetInterstitialVideoPlayer(IInterstitialVideoPlayer*) override { ++players; }
  void SetBannerPlayer(IBannerPlayer*) override { ++players; }

  int players = 0;
};

class AdPlaying : public test::EngineTest, public Owner {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallStandIns();
  }

  void StartAds(Mode mode = Mode::Fill) {
    // Set before the start, because starting already requests ads and the mode decides how those
    // requests end.
    StandIn().mode = mode;
    backend::Tavoro& tavoro = backend::Tavoro::Application();
    common::LogEventReporter::AddIntercept(events);
    // The two numbers are priority and cap. "full" goes before "spare" because its priority is the
    // lower number, and its cap of 2 is small enough for a test to pass. The retry intervals are
    // in milliseconds.
    const DefaultAdPlayingStrategyConfiguration configuration{
        .AdUnits = {{AdType::Interstitial, "spare", 2, 9},
                    {AdType::Interstitial, "full", 1, 2},
                    {AdType::Rewarded, "video", 1, 9}},
        .RetryIntervals = {5000, 10000}};
    TavoroMaxExtensions::UseMax(tavoro, "key",
                                std::make_shared<DefaultAdPlayingStrategy>(configuration));
    Ads::EnableAdPlayingEvent(tavoro);
    Step();
  }

  static AdMediationStandIn& StandIn() {
    return dynamic_cast<AdMediationStandIn&>(AdMediation::Instance());
  }
  static Node* Card() { return World::Instance().Find("Ad"); }
  // Needs an open card, since Card() is null without one. The steps afterwards leave time for the
  // close to be reported and the next ad to load.
  void CloseCard() {
    Tap(Card()->At("Close"));
    Step(2);
  }

  std::shared_ptr<EventDiary> events = std::make_shared<EventDiary>();
};

TEST_F(AdPlaying, NothingShowsBeforeTheFacadeIsStarted) {
  // The client alone starts no ads; without UseMax the facade has to refuse and log rather than
  // throw.
  backend::Tavoro::Application();
  EXPECT_FALSE(Ads::ShowRewardedVideo("skill"));
  EXPECT_TRUE(
      Logged("[TavoroAdPlaying] ShowRewardedVideo: The advertising SDK is not initialized.."));
}

TEST_F(AdPlaying, ARewardedVideoStopsTheGameAndRewardsOnCloseBeforeTheNextLoads) {
  StartAds();
  std::vector<std::string> closes;
  TavoroAdPlayingCallbacks::Instance().OnRewardedVideoClosed.Subscribe(
      *this, [&](const std::string& unit, const std::string& placement) {
        // Noting the latest SDK call fixes the order: were the next ad requested before the game
        // hears of the close, this would name a load instead of the show.
        closes.push_back(fmt::format("{} {} after {}", unit, placement, StandIn().calls().back()));
        // A throwing handler may cost no more than a log entry; the check for a loaded ad further
        // down shows that the strategy still did its part.
        throw std::runtime_error("the game's fault");
      });

  ASSERT_TRUE(Ads::ShowRewardedVideo("skill"));
  const double stoppedAt = Clock::Instance().gameTime();
  Wait(1.9);
  // The button is still hidden after 1.9 seconds, and the tap in CloseCard works after 2.1.
  EXPECT_FALSE(Card()->At("Close").activeSelf());
  Tap(Card()->At("Picture"));
  Wait(0.2);
  EXPECT_EQ(Clock::Instance().gameTime(), stoppedAt);
  CloseCard();

  EXPECT_EQ(Card(), nullptr);
  EXPECT_GT(Clock::Instance().gameTime(), stoppedAt);
  EXPECT_THAT(closes, ElementsAre("video skill after Show rewarded video skill"));
  EXPECT_TRUE(Logged("On rewarded video closed callback error:the game's fault"));
  EXPECT_TRUE(Ads::HasRewardedVideo("skill"));
  // The exact list also fixes the order: the click is reported last, although the picture was
  // tapped before the card closed.
  EXPECT_THAT(
      events->lines,
      ElementsAre("dvq_purchase unitId=video placement=skill label=stand-in "
                  "adType=rewarded purchaseType=ad dvqRevenue=0.0000000000",
                  "ad_rewarded_completed_skill unitId=video adType=rewarded placement=skill",
                  "ad_rewarded_clicked_skill unitId=video adType=rewarded placement=skill"));
}

// A device set to write "0,5" must still send the servers "0.5".
TEST_F(AdPlaying, RevenueIsWrittenWithAPointWhateverTheDevicesNumberFormat) {
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the facet and deletes it. The global locale is shared by the whole process, so
  // the old one is kept to be put back for the other tests.
  const std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  StartAds();
  AdMediation::Instance()
      .NotificationsOf(AdMediation::Format::Rewarded)
      .onRevenuePaid.Raise(
          {.unitId = "video", .placement = "skill", .networkName = "N", .revenue = 0.5});
  // The diary already holds the line at this point, so restoring the locale first does not affect
  // the check.
  std::locale::global(previous);
  EXPECT_THAT(events->lines, Contains("dvq_purchase unitId=video placement=skill label=N "
                                      "adType=rewarded purchaseType=ad dvqRevenue=0.5000000000"));
}

TEST_F(AdPlaying, AnInterstitialCapOfTwoAllowsThreePlaysAndNoOtherUnit) {
  StartAds();
  for (int play = 0; play < 3; ++play) {
    ASSERT_TRUE(Ads::ShowInterstitialVideo("shoot"));
    CloseCard();
  }
  // A unit is refused once its plays exceed the cap: after the second play 2 is still within 2,
  // after the third it is not. "spare" is not offered in its place.
  EXPECT_FALSE(Ads::HasInterstitialVideo("shoot"));
  EXPECT_TRUE(Logged("[TavoroAdPlaying] Has no ad unit id for interstitial."));
  // One load at the start and one after each of the first two plays; the third play is past the
  // cap and loads nothing.
  EXPECT_THAT(StandIn().calls(), Contains("Load interstitial full").Times(3));
  EXPECT_EQ(events->lines.back(), "ad_interstitial_closed_shoot unit_id=full placement=shoot");
}

TEST_F(AdPlaying, AFailedShowIsToldToTheGameAndTheUnitIsLoadedAgain) {
  StartAds(Mode::FailShow);
  std::vector<std::string> failures;
  // Only the placement is kept; the generic parameters let one lambda serve both events whatever
  // the types of their other arguments.
  const auto note = [&](auto&&, auto&&, const std::string& placement) {
    failures.push_back(placement);
  };
  TavoroAdPlayingCallbacks::Instance().OnRewardedVideoShowFailed.Subscribe(*this, note);
  TavoroAdPlayingCallbacks::Instance().OnInterstitialVideoShowFailed.Subscribe(*this, note);

  ASSERT_TRUE(Ads::ShowRewardedVideo("skill"));
  ASSERT_TRUE(Ads::ShowInterstitialVideo("close"));
  // True from a show means only that it was passed on. The failure must not arrive inside the
  // call, but in a later step.
  EXPECT_THAT(failures, IsEmpty());
  Step(2);
  EXPECT_THAT(failures, ElementsAre("skill", "close"));
  EXPECT_TRUE(Ads::HasRewardedVideo("skill"));
  EXPECT_TRUE(Ads::HasInterstitialVideo("close"));
  // Only the interstitial's failure leaves an event; the rewarded one is told to the game alone.
  EXPECT_THAT(
      events->lines,
      ElementsAre("ad_interstitial_closed unitId=full adType=interstitial placement=close"));
}

TEST_F(AdPlaying, FailingLoadsKeepOneTimerAndAdsComeBackWithTheNetwork) {
  StartAds(Mode::NoFill);
  Wait(62);
  // The first load and its retry at once; then at 5, 15, 20, 30, 35, 45, 50 and 60 seconds.
  EXPECT_THAT(StandIn().calls(), Contains("Load rewarded video").Times(10));

  StandIn().mode = Mode::Fill;
  // The last retry was at 60 seconds and the next is due at 65, which this wait passes.
  Wait(5);
  EXPECT_TRUE(Ads::HasRewardedVideo("skill"));
  EXPECT_TRUE(Ads::HasInterstitialVideo("shoot"));
  const size_t callsWhenLoaded = StandIn().calls().size();
  // Longer than both intervals together, so a timer that outlived the successful load would show
  // up as another call.
  Wait(30);
  EXPECT_EQ(StandIn().calls().size(), callsWhenLoaded);
}

TEST_F(AdPlaying, ASecondStartOnlyChangesWhoChoosesTheUnits) {
  StartAds();
  const auto other = std::make_shared<OtherUnitStrategy>();
  Ads::InitializeAdPlayerManager(backend::Tavoro::Application(), other);
  EXPECT_TRUE(Logged("[TavoroAdPlaying] Advertising SDK has been initialized."));
  // The new strategy is used for choosing units, but the running manager does not hand its players
  // over again.
  EXPECT_EQ(other->players, 0);

  // Nothing has been loaded for the new unit, so the show fails, yet it requests the ad that the
  // later show finds.
  EXPECT_FALSE(Ads::ShowRewardedVideo("skill"));
  EXPECT_EQ(StandIn().calls().back(), "Load rewarded other");
  Step(2);
  EXPECT_TRUE(Ads::ShowRewardedVideo("skill"));
}

// A player that is not registered yet is asked for again at each use, and found once it is.
TEST_F(AdPlaying, UntilThereArePlayersTheEmptyOnesAnswer) {
  backend::Tavoro& tavoro = backend::Tavoro::Application();
  const auto strategy =
      std::make_shared<DefaultAdPlayingStrategy>(DefaultAdPlayingStrategyConfiguration{
          .AdUnits = {{AdType::Rewarded, "video", 1, 9}, {AdType::Interstitial, "full", 1, 9}}});
  // No manager is registered yet, so this start has no effect beyond its log entry and has to be
  // repeated below.
  Ads::InitializeAdPlayerManager(tavoro, strategy);
  EXPECT_TRUE(Logged("[TavoroAdPlaying] Advertising SDK Manager is not registered."));
  EXPECT_FALSE(Ads::HasRewardedVideo("skill"));
  EXPECT_TRUE(
      Logged("[TavoroAdPlaying] HasRewardedVideo: The advertising SDK is not initialized.."));

  common::IocContainer::RegisterInstance<IAdPlayerManager>(
      std::make_shared<MaxAdPlayerManager>("key"));
  Ads::InitializeAdPlayerManager(tavoro, strategy);
  // The manager is running now but finds no registered players, so the empty ones refuse and log.
  EXPECT_FALSE(Ads::HasRewardedVideo("skill"));
  EXPECT_FALSE(Ads::ShowInterstitialVideo("shoot"));
  EXPECT_TRUE(Logged("[EmptyRewardedVideoPlayer] Has no rewared video player, please init."));
  // The SDK was started, but neither refused call led to a load.
  EXPECT_THAT(StandIn().calls(), ElementsAre("SetSdkKey", "Initialize"));

  common::IocContainer::RegisterInstance<IRewardedVideoPlayer>(
      std::make_shared<MaxRewardedVideoPlayer>());
  // The newly registered player is found without another start. Its first show fails for want of
  // an ad but requests one.
  EXPECT_FALSE(Ads::ShowRewardedVideo("skill"));
  Step(2);
  EXPECT_TRUE(Ads::HasRewardedVideo("skill"));
}

}  // namespace
}  // namespace plinkora::ads
