#include "ads/players/mediation_players.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/tavoro.h"
#include "platform/plugins/ad_mediation_stand_in.h"
#include "platform/plugins/stand_ins.h"
#include "support/engine_test.h"

namespace plinkora::ads {
namespace {

using testing::ElementsAre;
using Format = AdMediation::Format;
using Position = AdMediation::Position;

class MediationPlayersTest : public test::EngineTest, public Owner {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallStandIns();
    // The client installs the logger that the players write to.
    backend::Tavoro::Application();
  }

  // The cast to a reference throws std::bad_cast when another implementation is installed, so a
  // wrong set-up fails at once.
  static AdMediationStandIn& StandIn() {
    return dynamic_cast<AdMediationStandIn&>(AdMediation::Instance());
  }
  static void RaiseRevenue(Format format) {
    AdMediation::Instance().NotificationsOf(format).onRevenuePaid.Raise(
        {.unitId = "unit", .placement = "skill", .networkName = "N", .revenue = 0.25});
  }
  // The callback keeps the bare pointer `kind`, so pass a literal or other text that outlives the
  // subscription.
  void Note(AdPlayer& player, const char* kind) {
    player.OnRevenuePaid.Subscribe(*this, [this, kind](const std::string& unit,
                                                       const std::string& label, float value,
                                                       const std::string& placement) {
      heard.push_back(fmt::format("{} revenue {} {} {} {}", kind, unit, label, value, placement));
    });
  }

  std::vector<std::string> heard;
};

// A paid impression is what the players call completed; a banner has no such notion.
TEST_F(MediationPlayersTest, RevenueIsFollowedByCompletedForVideosOnly) {
  MaxRewardedVideoPlayer rewarded;
  MaxBannerPlayer banner;
  Note(rewarded, "rewarded");
  Note(banner, "banner");
  rewarded.OnCompleted.Subscribe(*this, [this](const std::string& unit, const std::string& where) {
    heard.push_back(fmt::format("rewarded completed {} {}", unit, where));
  });

  RaiseRevenue(Format::Rewarded);
  RaiseRevenue(Format::Banner);
  // The order matters: revenue is heard before completed. The network name "N" arrives as the
  // label, and raising one format adds no line from the other player.
  EXPECT_THAT(heard,
              ElementsAre("rewarded revenue unit N 0.25 skill", "rewarded completed unit skill",
                          "banner revenue unit N 0.25 skill"));
  EXPECT_TRUE(Logged("[MaxRewardedVideoPlayer] Rewarded revenue paid, ad info:"));
}

TEST_F(MediationPlayersTest, FailuresAreLoggedWithoutListeners) {
  MaxInterstitialVideoPlayer interstitial;
  AdMediation::Notifications& notifications =
      AdMediation::Instance().NotificationsOf(Format::Interstitial);
  // The braces in the message must come out unchanged: error text is data and must not be read as
  // a format string.
  notifications.onLoadFailed.Raise({.unitId = "full"}, {"NoFill", "none {0} left", "waterfall"});
  notifications.onDisplayFailed.Raise({.unitId = "full", .placement = "shoot"},
                                      {"Timeout", "late", ""});
  EXPECT_TRUE(
      Logged("[MaxInterstitialVideoPlayer] Interstitial video load failed. "
             "ErrorCode:NoFill,Message:none {0} left, FailureInfo:waterfall"));
  EXPECT_TRUE(
      Logged("Interstitial video display failed. ErrorCode:Timeout,Message:late, "
             "FailureInfo:,Placement:shoot"));
}

TEST_F(MediationPlayersTest, TheManagerStartsThePlugInOnce) {
  MaxAdPlayerManager manager("key");
  EXPECT_TRUE(manager.Initialize());
  Step();
  EXPECT_TRUE(manager.Initialize());
  EXPECT_THAT(StandIn().calls(), ElementsAre("SetSdkKey", "Initialize"));
  EXPECT_TRUE(Logged("[MaxAdPlayerManager] MAX SDK Initialized."));
}

TEST_F(MediationPlayersTest, BannerPositionsKeepTheirNames) {
  // Plain integers allow values outside the named positions: 7 and -1 both fall back to
  // BottomCenter.
  const struct {
    int position;
    Position expected;
  } kCases[] = {
      {0, Position::TopLeft},     {1, Position::TopCenter},    {2, Position::TopRight},
      {3, Position::Centered},    {4, Position::BottomLeft},   {5, Position::BottomCenter},
      {6, Position::BottomRight}, {7, Position::BottomCenter}, {-1, Position::BottomCenter},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(MaxBannerPlayer::Map(static_cast<BannerPosition>(each.position)), each.expected)
        << each.position;
  }
}

}  // namespace
}  // namespace plinkora::ads
