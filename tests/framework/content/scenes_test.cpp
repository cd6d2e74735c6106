/*
 * Loads packed scenes, sounds and a texture through the preload list and the scene manager, and
 * checks when their callbacks come. The fixture writes the sources and packs them as built-in
 * bundles before a test body runs. A test then makes its requests, which return before the content
 * is there, and steps frames until a callback has counted the answer. What was loaded is read back
 * from the shared World, the sound clip cache, the UI module and the asset records.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "content_test.h"
#include "framework/content/scenes/preload_manager.h"
#include "framework/content/scenes/scene_manager.h"
#include "framework/content/sound/sound_clip_helper.h"
#include "framework/content/sound/sound_manager.h"
#include "framework/content_sources.h"
#include "framework/ui/windows/ui_manager.h"
#include "platform/media/texture.h"
#include "platform/scene/world.h"

namespace plinkora::framework {
namespace {

// A short, silent mono clip.
std::string Wav() {
  // Lays a number out low byte first, as a WAV header wants it: le(44100, 4) gives the bytes 44 AC
  // 00 00 in hex.
  const auto le = [](uint32_t value, int bytes) {
    std::string out;
    for (int each = 0; each < bytes; ++each) out += static_cast<char>((value >> (8 * each)) & 0xff);
    return out;
  };
  const std::string samples(64, '\0');
  // The RIFF size counts what follows it, so 36 header bytes and 64 bytes of samples make 100. One
  // 16-bit channel at 22050 Hz takes 44100 bytes a second, and the 64 bytes hold 32 samples, about
  // 1.5 ms of sound.
  return "RIFF" + le(36 + samples.size(), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
         le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(samples.size(), 4) +
         samples;
}

class ScenesTest : public ContentTest {
 protected:
  // Packing works on what Source has written so far, so a new asset has to be added above
  // PackBuiltIn.
  void SetUp() override {
    ContentTest::SetUp();
    Source("src", "map/scenes/Forest.scene.json",
           R"({"name": "Forest", "children": [{"name": "Tree"}]})");
    Source("src", "map/scenes/Cave.scene.json",
           R"({"name": "Cave", "children": [{"name": "Bat"}]})");
    Source("src", "music/bg/theme.wav", Wav());
    Source("src", "music/ui/click.wav", Wav());
    Source("src", "ui/textures/sky.png", Texture(4, 4).EncodePng());
    PackBuiltIn("src");
    UseBundledContent();
  }

  PreloadManager& preload() { return ModuleHub::Preload(); }
  SceneManager& scenes() { return ModuleHub::Scene(); }
};

TEST_F(ScenesTest, APreloadCountsItsItemsAsTheyFinish) {
  std::vector<float> progress;
  int completions = 0;
  // The callbacks set here outlast the Start on the empty list: the second Start reports to them
  // without their being set again.
  preload().Prepare().OnProgress([&](float rate) { progress.push_back(rate); });
  preload().OnComplete([&] { ++completions; });
  preload().Start();
  Step(5);
  EXPECT_TRUE(progress.empty()) << "an empty list reports nothing";
  EXPECT_EQ(completions, 0);

  preload().AddObject(AssetSubType::MusicBg, "theme");
  preload().AddObject(AssetSubType::MusicUI, "click");
  preload().AddObject(AssetSubType::UITexture, "sky");
  preload().Start();
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
  EXPECT_THAT(progress, testing::ElementsAre(1.f / 3.f, 2.f / 3.f, 1.f));
  EXPECT_TRUE(SoundClipHelper::IsCached("theme")) << "the sound module has the clips ready";
  EXPECT_TRUE(SoundClipHelper::IsCached("click"));
  EXPECT_NE(ModuleHub::UI().GetCommomTexture("sky"), nullptr);
}

// The sound module asks for a clip once: what a preload has fetched plays without a second load.
TEST_F(ScenesTest, APreloadedClipPlaysAtOnceAndAMissingOneStillCounts) {
  int completions = 0;
  preload().Prepare().AddObject(AssetSubType::MusicBg, "theme");
  // A missing clip still finishes its item, otherwise one bad name would keep the completion from
  // coming.
  preload().AddObject(AssetSubType::MusicBg, "absent").OnComplete([&] { ++completions; }).Start();
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 10));
  EXPECT_TRUE(Logged("Can Not Found Audio: absent"));
  EXPECT_FALSE(SoundClipHelper::IsCached("absent"));

  SoundPlayer* theme = ModuleHub::Sound().PlayBgm("theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->PlayState, SoundPlayState::Play) << "it had no clip to wait for";
  EXPECT_TRUE(theme->isPlaying());

  // The sound module lets go of the clip, but its bundle still has it, and answers at once.
  ModuleHub::Sound().Dispose(theme);
  EXPECT_FALSE(SoundClipHelper::IsCached("theme"));
  SoundPlayer* again = ModuleHub::Sound().PlayBgm("theme");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->PlayState, SoundPlayState::Play);
  EXPECT_TRUE(again->isPlaying());
}

TEST_F(ScenesTest, APreloadOfTwoMapsLoadsThemInTurn) {
  int completions = 0;
  preload().Prepare().OnComplete([&] { ++completions; });
  // The scene manager drops a map request made while another map loads, so the list has to finish
  // Forest before it asks for Cave.
  preload().AddObject(AssetSubType::Map, "Forest").AddObject(AssetSubType::Map, "Cave").Start();
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
  EXPECT_TRUE(World::Instance().IsSceneLoaded("Forest"));
  EXPECT_TRUE(World::Instance().IsSceneLoaded("Cave"));
  EXPECT_TRUE(World::Instance().Find("Tree"));
  EXPECT_TRUE(World::Instance().Find("Bat"));
}

TEST_F(ScenesTest, OneMapLoadsAtATimeAndUnloadsWithItsBundle) {
  int forest = 0;
  int cave = 0;
  // Both requests are made before a frame passes, so the second finds the first still loading. Its
  // callback is not run later either, and a caller must not wait for it.
  scenes().LoadMapAsync("Forest", [&] { ++forest; });
  scenes().LoadMapAsync("Cave", [&] { ++cave; });
  ASSERT_TRUE(StepUntil([&] { return forest == 1; }));
  // Ten more frames give a Cave load that was queued instead of dropped the time to show itself.
  Step(10);
  EXPECT_EQ(cave, 0) << "the second request was dropped";
  EXPECT_FALSE(World::Instance().IsSceneLoaded("Cave"));

  int unloaded = 0;
  scenes().UnloadMapAsync("Forest", [&] { ++unloaded; });
  ASSERT_TRUE(StepUntil([&] { return unloaded == 1; }));
  EXPECT_FALSE(World::Instance().IsSceneLoaded("Forest"));
  // The asset record may outlive the unload callback by some frames, hence a second wait with its
  // own limit.
  ASSERT_TRUE(StepUntil([&] { return ModuleHub::Asset().recordCount() == 0; }, 30));
  EXPECT_EQ(AssetBundle::LoadedCount(), 0);
}

TEST_F(ScenesTest, ASceneLoadCallsBackOnceOnTheLateTickAfterIt) {
  std::vector<std::string> loaded;
  // No source has this name, yet the callback comes and carries it, so being called back is no
  // proof that the scene is there. The five steps further down would catch a second call.
  scenes().LoadSceneAsync("Nowhere", LoadSceneMode::Additive,
                          [&](const std::string& name) { loaded.push_back(name); });
  ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 5));
  Step(5);
  EXPECT_THAT(loaded, testing::ElementsAre("Nowhere"));
  EXPECT_TRUE(Logged("VB__ No Scene Nowhere"));
}

}  // namespace
}  // namespace plinkora::framework
