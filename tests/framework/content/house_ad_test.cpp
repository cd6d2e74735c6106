#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/components.h"
#include "framework/content/ads/ad_assist_data.h"
#include "framework/content/ads/ad_manager.h"
#include "framework/content/ads/ad_video_player.h"
#include "framework/content/ads/vodiz_reward_video_inst.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/telemetry/statistics/reporter_manager.h"
#include "framework/runtime/telemetry/statistics/server_reporter.h"
#include "platform/core/engine_owned.h"
#include "platform/io/files.h"
#include "platform/io/url_opener.h"
#include "platform/media/texture.h"
#include "platform/plugins/stand_ins.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/test_clip.h"

namespace plinkora::framework {
namespace {

using test::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

class RecordingOpener final : public UrlOpener {
 protected:
  bool Launch(const std::string& /*url*/) override { return true; }
};

struct Ad {
  std::string id;
  std::string video;
  std::string icon;
  std::string target = "https://plinkora.invalid/more";
};

class HouseAdTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto clipFile = scratchDir() / "clip.mp4";
    test::WriteTestClip(clipFile, {.seconds = 2.7, .sound = true});
    clip_ = ReadFile(clipFile).value();
    icon_ = Texture(8, 8).EncodePng();
    Prepare();
  }

  // What every start of the app needs.
  void Prepare() {
    InstallStandIns();
    RegisterComponents();
    VellixApp::OnSceneLoaded();
    InstallEngineOwned<UrlOpener>(std::make_unique<RecordingOpener>());
    AdAssistData::SetCustomAdUrl(server_.Url("/ads.json"));
    VellixApp::Reporter().InitChannel(EventSendChannel::Server);
  }

  void Restart() {
    StartEngine();
    Prepare();
  }

  std::string List(const std::vector<Ad>& ads) const {
    std::string items;
    for (const Ad& ad : ads) {
      items += fmt::format(R"({}{{"id":"{}","url":"{}","icon":"{}","target":"{}"}})",
                           items.empty() ? "" : ",", ad.id, server_.Url(ad.video),
                           server_.Url(ad.icon), ad.target);
    }
    return fmt::format(R"({{"allAds":[{}]}})", items);
  }
  void ServeAd(const std::string& name) {
    server_.Serve("/" + name + ".mp4", clip_);
    server_.Serve("/" + name + ".png", icon_);
  }
  Ad AdNamed(const std::string& name) { return {name, "/" + name + ".mp4", "/" + name + ".png"}; }

  AdManager& ads() { return ModuleHub::Ad(); }
  VodizRewardVideoInst& unit() {
    return dynamic_cast<VodizRewardVideoInst&>(*ads().runtime()->FindInst("custom_video_0001"));
  }
  bool StepUntil(const std::function<bool()>& done, double seconds = 10.0) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  static std::vector<std::string> CachedFiles() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             VodizRewardVideoInst::CacheFolder(), error)) {
      names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }
  size_t Requests(const std::string& path) const { return server_.Requests(path).size(); }
  // The statistics events that reached the framework's server batch.
  static std::vector<std::string> Reported() {
    std::vector<std::string> names;
    const auto* server =
        dynamic_cast<ServerReporter*>(&EventReporter::Find(EventSendChannel::Server));
    if (!server) return names;
    for (const auto& event : server->batch().events) names.push_back(event.eventName);
    return names;
  }

  test::HttpServer server_;
  std::string clip_;
  std::string icon_;
};

TEST_F(HouseAdTest, CachesEachAdAndRetriesABrokenOneWithPauses) {
  ServeAd("one");
  ServeAd("three");
  server_.Serve("/two.png", icon_);
  server_.Serve("/ads.json", List({AdNamed("one"), AdNamed("two"), AdNamed("three")}));
  ads().StartInit("");
  ASSERT_TRUE(StepUntil([&] { return ads().HasVideo(); }));
  EXPECT_EQ(unit().cacheList().size(), 1u) << "one cached ad is enough to show";

  ASSERT_TRUE(StepUntil([&] { return unit().cacheList().size() == 2; }, 30.0));
  EXPECT_THAT(CachedFiles(),
              ElementsAre("one.mp4", "one.png", "three.mp4", "three.png", "two.png"));
  EXPECT_TRUE(Logged("加载AdURL失败 " + server_.Url("/two.mp4")));

  // Each try is the queue's three attempts; between tries the unit waits longer and longer.
  const size_t tries = Requests("/two.mp4");
  Wait(4.0);
  EXPECT_LE(Requests("/two.mp4"), tries + 3);
  Wait(60.0);
  EXPECT_LE(Requests("/two.mp4"), tries + 3 * 6);
  EXPECT_GE(Requests("/two.mp4"), tries + 3 * 3);

  server_.Serve("/two.mp4", clip_);
  ASSERT_TRUE(StepUntil([&] { return unit().cacheList().size() == 3; }, 30.0));
  EXPECT_EQ(Requests("/one.mp4"), 1u);
  EXPECT_EQ(Requests("/ads.json"), 1u);
}

TEST_F(HouseAdTest, ARestartUsesTheCacheAndFetchesOnlyWhatIsMissing) {
  ServeAd("one");
  server_.Serve("/ads.json", List({AdNamed("one")}));
  ads().StartInit("");
  ASSERT_TRUE(StepUntil([&] { return ads().HasVideo(); }));

  ASSERT_TRUE(WriteFile(VodizRewardVideoInst::CacheFolder() / "two.mp4", clip_));
  server_.Serve("/two.png", icon_);
  server_.Serve("/ads.json", List({AdNamed("one"), AdNamed("two")}));
  Restart();
  ads().StartInit("");
  ASSERT_TRUE(StepUntil([&] { return unit().cacheList().size() == 2; }));
  EXPECT_EQ(Requests("/one.mp4"), 1u);
  EXPECT_EQ(Requests("/two.mp4"), 0u) << "its video was cached; only its icon was missing";
  EXPECT_EQ(Requests("/two.png"), 1u);
}

// Only what was received whole and looks like what it should be is kept.
TEST_F(HouseAdTest, KeepsNoBrokenDownload) {
  server_.On("/one.mp4", Reply{.body = clip_, .fault = Reply::Fault::Reset});
  server_.Serve("/one.png", icon_);
  server_.Serve("/two.mp4", "<html>Sorry</html>");
  server_.Serve("/two.png", "not a picture");
  server_.Serve("/ads.json", List({AdNamed("one"), AdNamed("two")}));
  ads().StartInit("");
  StepUntil([&] { return Requests("/two.png") >= 3; });
  Step(10);
  EXPECT_THAT(CachedFiles(), ElementsAre("one.png"));
  EXPECT_FALSE(ads().HasVideo());
  EXPECT_TRUE(Logged("加载IconURL失败 " + server_.Url("/two.png")));
}

// A list that cannot be used is a failed load, asked for again after the reload delays.
TEST_F(HouseAdTest, AnUnusableListIsFetchedAgainLater) {
  const std::string kLists[] = {"", "{\"allAds\": [", "{\"allAds\": []}", "[1, 2]"};
  for (const std::string& list : kLists) {
    Restart();
    server_.Serve("/ads.json", list);
    const size_t before = Requests("/ads.json");
    ads().StartInit("");
    Wait(1.0);
    Wait(20.0);
    EXPECT_GE(Requests("/ads.json"), before + 3) << list;
    EXPECT_FALSE(ads().HasVideo());
  }
  ServeAd("one");
  server_.Serve("/ads.json", List({AdNamed("one")}));
  EXPECT_TRUE(StepUntil([&] { return ads().HasVideo(); }, 30.0));
}

TEST_F(HouseAdTest, AdsThatCouldReachOtherFilesOrAddressesAreLeftOut) {
  ServeAd("one");
  const std::string good = server_.Url("/one.mp4");
  const std::string icon = server_.Url("/one.png");
  server_.Serve("/ads.json", fmt::format(R"json({{"allAds":[
    {{"id":"../../settings","url":"{0}","icon":"{1}","target":"https://a.invalid"}},
    {{"id":"a","url":"{0}","icon":"{2}","target":"https://a.invalid"}},
    {{"id":"b","url":"file:///etc/passwd","icon":"{1}","target":"https://a.invalid"}},
    {{"id":"c","url":"{0}","icon":"{1}","target":"javascript:alert(1)"}},
    {{"id":"d","url":"{0}","icon":"{1}"}},
    {{"id":"one","url":"{0}","icon":"{1}","target":"https://plinkora.invalid/more"}}]}})json",
                                         good, icon, server_.Url("/icons/")));
  ads().StartInit("");
  ASSERT_TRUE(StepUntil([&] { return ads().HasVideo(); }));
  Step(10);
  EXPECT_THAT(CachedFiles(), ElementsAre("one.mp4", "one.png"));
  EXPECT_EQ(unit().cacheList().size(), 1u);
  EXPECT_TRUE(Logged("its id is no plain file name"));
  EXPECT_TRUE(Logged("its icon address names no plain file"));
  EXPECT_TRUE(Logged("an address is neither http nor https"));
}
// Whatever the size of the downloaded picture, the icon is its lower left 72 x 72 pixels; where
// the picture is smaller, the rest of the square is clear.
TEST_F(HouseAdTest, TheIconIsTheLowerLeftSquareOfSeventyTwoPixels) {
  const std::pair<int, int> kSizes[] = {{100, 90}, {40, 20}};
  for (const auto& [width, height] : kSizes) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    Restart();
    Texture picture(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) picture.SetPixel(x, y, {x / 255.f, y / 255.f, 0.5f, 1.f});
    }
    const std::string name = fmt::format("icon{}", width);
    server_.Serve("/" + name + ".mp4", clip_);
    server_.Serve("/" + name + ".png", picture.EncodePng());
    server_.Serve("/ads.json", List({AdNamed(name)}));
    ads().StartInit("");
    ASSERT_TRUE(StepUntil([&] { return ads().HasVideo(); }));
    ads().ShowVideo([](AdErrorCode /*code*/) {}, {});
    Step();

    const SpriteRef& icon = unit().player()->node().At<Image>("Download/Icon").sprite();
    ASSERT_TRUE(icon && icon->texture());
    EXPECT_EQ(icon->size(), Vec2(72.f, 72.f));
    ASSERT_EQ(icon->texture()->width(), 72);
    ASSERT_EQ(icon->texture()->height(), 72);
    for (const auto& [x, y] : {std::pair{0, 0}, {71, 0}, {0, 71}, {71, 71}, {39, 19}, {40, 19}}) {
      const Color pixel = icon->texture()->GetPixel(x, y);
      if (x < width && y < height) {
        EXPECT_EQ(pixel, picture.GetPixel(x, y)) << x << ", " << y;
      } else {
        EXPECT_EQ(pixel.a, 0.f) << x << ", " << y;
      }
    }
  }
}

class HouseAdPlayTest : public HouseAdTest {
 protected:
  void SetUp() override {
    HouseAdTest::SetUp();
    ServeAd("one");
    server_.Serve("/ads.json", List({AdNamed("one")}));
    ads().StartInit("");
    ASSERT_TRUE(StepUntil([&] { return ads().HasVideo(); }));
  }
  AdVideoPlayer& player() { return *unit().player(); }
  Node& canvas() { return player().node(); }
  std::string Countdown() { return canvas().At<Text>("Countdown/Text").text(); }
  bool Shown(const char* path) { return canvas().At(path).activeInHierarchy(); }
  void Show() {
    ads().ShowVideo([this](AdErrorCode code) { answers_.push_back(code); }, {});
    Step();
  }

  std::vector<AdErrorCode> answers_;
};

TEST_F(HouseAdPlayTest, CountsTheClipDownAndRewardsTheCloseThatFollows) {
  EXPECT_FALSE(canvas().activeSelf()) << "made hidden once an ad is cached";
  EXPECT_EQ(canvas().name(), "VideoCanvas");
  Show();
  EXPECT_TRUE(canvas().activeSelf());
  EXPECT_THAT(Reported(), ElementsAre("qovu_ads_show"));
  EXPECT_EQ(Countdown(), "30") << "before playback the countdown has no length yet";
  EXPECT_FALSE(Shown("Close"));

  Wait(0.3);
  EXPECT_TRUE(Shown("Countdown"));
  EXPECT_TRUE(player().isShowing());
  Wait(0.5);
  EXPECT_EQ(Countdown(), "2");
  EXPECT_TRUE(Shown("Sound") && Shown("Download"));
  Tap(canvas().At("Close"));
  EXPECT_THAT(answers_, IsEmpty()) << "the hidden close button cannot be tapped";

  Wait(1.3);
  EXPECT_TRUE(Shown("Close"));
  EXPECT_FALSE(Shown("Countdown"));
  Tap(canvas().At("Close"));
  Step(3);
  EXPECT_FALSE(canvas().activeSelf());
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::None));
  EXPECT_THAT(Reported(), ElementsAre("qovu_ads_show", "qovu_ads_receive_reward"));
  EXPECT_TRUE(ads().HasVideo()) << "it loads again from the cache";

  Show();
  EXPECT_EQ(Countdown(), "2") << "a later play starts from the last clip's length";
}

// Statistics are a side matter: a reporter that cannot store its batch neither stops the show nor
// keeps it from being answered.
TEST_F(HouseAdPlayTest, AFailingReporterCostsTheViewerNothing) {
  std::filesystem::create_directories(ServerReporter::FilePath());
  Show();
  Wait(3.0);
  Tap(canvas().At("Close"));
  Step(3);
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::None));
  EXPECT_TRUE(Logged("Can Not Write " + ServerReporter::FilePath().string()));
}

TEST_F(HouseAdPlayTest, ACachedVideoThatDoesNotPlayIsFetchedAgain) {
  ASSERT_TRUE(WriteFile(VodizRewardVideoInst::GetLocalVideoPath("one"), clip_.substr(0, 600)));
  Show();
  Step(2);
  EXPECT_THAT(answers_, ElementsAre(AdErrorCode::NoReward));
  EXPECT_FALSE(canvas().activeSelf());
  EXPECT_TRUE(Logged("does not open"));
  ASSERT_TRUE(StepUntil([&] { return Requests("/one.mp4") == 2 && ads().HasVideo(); }));
  EXPECT_EQ(ReadFile(VodizRewardVideoInst::GetLocalVideoPath("one")), clip_);
  Show();
  Wait(0.3);
  EXPECT_TRUE(player().isShowing());
}

TEST_F(HouseAdPlayTest, TapsToggleTheButtonsSoundAndOpenTheAdsAddress) {
  Show();
  Tap(canvas().At("Video"));
  EXPECT_FALSE(player().downloadShown()) << "before the video shows a tap does nothing";
  Wait(0.3);
  EXPECT_TRUE(player().downloadShown());
  Tap(canvas().At("Video"));
  EXPECT_FALSE(Shown("Download"));
  Tap(canvas().At("Video"));
  EXPECT_TRUE(Shown("Download"));

  EXPECT_TRUE(player().soundOn());
  Tap(canvas().At("Sound"));
  EXPECT_FALSE(player().soundOn());
  EXPECT_TRUE(Shown("Sound/Off"));
  EXPECT_FALSE(Shown("Sound/On"));

  Tap(canvas().At("Download"));
  EXPECT_THAT(UrlOpener::Instance().opened(), ElementsAre("https://plinkora.invalid/more"));
  Wait(3.0);
  Tap(canvas().At("Video"));
  EXPECT_EQ(UrlOpener::Instance().opened().size(), 2u) << "after the countdown a tap opens it too";
  Tap(canvas().At("Close"));
  Step(2);
  Show();
  EXPECT_TRUE(player().soundOn()) << "every play starts with sound";
}

}  // namespace
}  // namespace plinkora::framework
