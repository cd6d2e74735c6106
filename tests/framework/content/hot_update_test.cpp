#include <memory>
#include <string>

#include "content_test.h"
#include "framework/content/patch/updater_manager.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "support/http_server.h"

namespace plinkora::framework {
namespace {

constexpr std::string_view kGem =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#0f0"/></svg>)";

// The whole life of patched content: packed with the app, changed on the server, updated in
// each mode, across restarts and with the server gone.
class HotUpdateTest : public ContentTest {
 protected:
  // A hero whose one child names its version, and whose picture lies in a bundle it needs.
  void Version(const std::string& source, const std::string& child) {
    Source(source, "thing/packed/hero/Hero.node.json",
           fmt::format(R"({{"name": "Hero", "components": {{"Image": {{"sprite": "gem"}}}},
                          "children": [{{"name": "{}"}}]}})",
                       child));
    Source(source, "ui/sprites/common/gem.svg", kGem);
    Source(source, "dependencies.json", R"({"thing/packed/hero": ["ui/sprites/common"]})");
  }

  // Serves the packed folder `source` under /patch/.
  void StartServer(const std::string& source) {
    const std::filesystem::path folder = scratchDir() / ("served-" + source);
    Pack(source, folder);
    server_ = std::make_unique<test::HttpServer>();
    server_->On("*", [folder](const test::ServedRequest& request) {
      const std::string name = std::filesystem::path(request.path).filename().string();
      const auto bytes = ReadFile(folder / name);
      return bytes ? test::Reply{.body = *bytes} : test::Reply{.status = 404};
    });
    UseServer();
  }
  void UseServer() {
    ModuleHub::Setting().Game().downloadUrl =
        server_ ? server_->Url("/patch/") : "http://127.0.0.1:9/patch/";
  }
  void StopServer() { server_.reset(); }

  void Update(UpdaterMode mode) {
    bool done = false;
    float progress = 0.f;
    ModuleHub::Updater().StartUpdate(
        mode, [&](float value) { progress = value; }, nullptr, [&] { done = true; });
    if (mode == UpdaterMode::UpdateOnce) {
      ASSERT_TRUE(StepUntil([&] { return done; }));
    } else {
      ASSERT_TRUE(StepUntil([&] { return progress == 1.f; }));
    }
  }

  // Loads the hero with what it needs, makes a copy, and releases it all again.
  std::string HeroVersion() {
    std::string version;
    bool answered = false;
    ModuleHub::Asset().LoadAsset(AssetSubType::Thing, "hero", "Hero",
                                 [&](const IAssestResponse& response) {
                                   answered = true;
                                   const BundleAssetRef& hero = response.loadedAsset();
                                   if (!hero) return;
                                   Node& copy = hero->scene->Instantiate();
                                   version = copy.Child(0).name();
                                   copy.Destroy();
                                 });
    EXPECT_TRUE(StepUntil([&] { return answered; }));
    ModuleHub::Asset().DelBundle(AssetSubType::Thing, "hero");
    EXPECT_TRUE(StepUntil([&] { return ModuleHub::Asset().recordCount() == 0; }, 40));
    EXPECT_EQ(AssetBundle::LoadedCount(), 0) << "nothing stays loaded";
    return version;
  }

 private:
  std::unique_ptr<test::HttpServer> server_;
};

TEST_F(HotUpdateTest, NewContentArrivesInEachModeAndSurvivesRestartsAndOutages) {
  Version("v1", "One");
  PackBuiltIn("v1");
  EXPECT_EQ(HeroVersion(), "One");

  Version("v2", "Two");
  StartServer("v2");
  Update(UpdaterMode::UpdateOnce);
  EXPECT_EQ(HeroVersion(), "Two");

  Restart();
  StopServer();
  UseServer();
  Update(UpdaterMode::UpdateOnce);
  EXPECT_EQ(HeroVersion(), "Two") << "the patch from before stays";

  Version("v3", "Three");
  Restart();
  StartServer("v3");
  Update(UpdaterMode::UpdateLazy);
  EXPECT_EQ(HeroVersion(), "Three") << "fetched when it is first loaded";
}

TEST_F(HotUpdateTest, DamagedDownloadsAreRefusedAndTheGoodFilesStay) {
  Version("v1", "One");
  PackBuiltIn("v1");
  Version("v2", "Two");
  StartServer("v2");
  Update(UpdaterMode::UpdateOnce);
  ASSERT_EQ(HeroVersion(), "Two");

  // The server now lists a third version, but sends its hero bundle cut short.
  Version("v3", "Three");
  StartServer("v3");
  const std::string hero = Bundle(AssetSubType::Thing, "hero");
  const auto whole = ReadFile(scratchDir() / "served-v3" / hero);
  ASSERT_TRUE(WriteFile(scratchDir() / "served-v3" / hero, whole->substr(0, whole->size() / 2)));
  Update(UpdaterMode::UpdateOnce);
  EXPECT_TRUE(Logged("VB__ DownloadComplete Size Error"));
  EXPECT_EQ(HeroVersion(), "Two");

  // A bundle that reaches the patch folder damaged is refused when it loads.
  ASSERT_TRUE(WriteFile(patchRes() / hero, whole->substr(0, whole->size() / 2)));
  EXPECT_EQ(HeroVersion(), "");
  EXPECT_TRUE(Logged("Load Bundle Error"));
}

}  // namespace
}  // namespace plinkora::framework
