/*
 * Opens windows and shared sprites, textures and fonts from packed bundles through the window
 * manager, and checks when those bundles are let go. The shop window finds its template by module
 * and name, and the template brings its icon and a close button from the same module. The module
 * also needs the common sprites, so opening the window makes two records and closing it must
 * release both in turn. Loads and releases both take frames, so the tests step until a state is
 * reached and allow a limited number of frames for it.
 */
#include <string>
#include <vector>

#include "content_test.h"
#include "framework/components.h"
#include "framework/content/scenes/preload_manager.h"
#include "framework/ui/listeners/click_listeners.h"
#include "framework/ui/windows/ui_manager.h"
#include "platform/io/resources.h"
#include "platform/media/texture.h"
#include "platform/ui/image.h"

namespace plinkora::framework {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kCoin =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="4" fill="#e0b020"/></svg>)";

// A window whose template and icon come from the bundle of the module "shop"; its button closes it.
class ShopWindow : public BUController {
 public:
  // The name of the folder under ui/modules that SetUp fills; templateName matches the file in it.
  // The two must change together with those sources.
  std::string uiName() const override { return "shop"; }
  std::string templateName() const override { return "ShopPanel"; }
  void OnUIInit() override {
    // "Close" is the key listed under componentItems in the template, and its value names the
    // child node. Without that entry the agent would have nothing to give here.
    UButtonListener::Get(*agent->Get("Close")).onClick.Subscribe(*this, [] {
      ModuleHub::UI().Close<ShopWindow>();
    });
  }
};

class BundledWindowsTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    RegisterComponents();
    Source("src", "ui/modules/shop/ShopPanel.node.json",
           R"({"name": "ShopPanel", "size": [600, 800],
      "components": {"Canvas": {}, "Image": {"color": "#203060"}, "GUIUniversalComp": {"resources":
        {"componentItems": [{"key": "Close", "value": "Close"}]}}},
      "children": [
        {"name": "Icon", "size": 80, "components": {"Image": {"sprite": "coin"}}},
        {"name": "Close", "size": [200, 100], "position": [0, -300], "components": {"Image": {}}}]})");
    Source("src", "ui/modules/shop/coin.png", Texture(8, 8).EncodePng());
    // A text of the module is no asset that a window could use.
    Source("src", "ui/modules/shop/notes.json", R"({"note": "left out"})");
    Source("src", "ui/sprites/common/star.svg", kCoin);
    Source("src", "ui/sprites/common/moon.svg", kCoin);
    Source("src", "ui/textures/sky.png", Texture(4, 2).EncodePng());
    const auto face = Resources::Instance().Read(AssetKind::Font, "Inter-Bold");
    ASSERT_TRUE(face.has_value());
    Source("src", "ui/font/Title.ttf", *face);
    // The window shows only its own coin, so this line alone is what ties "common" to the module.
    Source("src", "dependencies.json", R"({"ui/modules/shop": ["ui/sprites/common"]})");
    PackBuiltIn("src");
    // Listeners take the app's start for their last click.
    Wait(1.0);
  }

  // A bundle is unloaded this many frames after it is let go.
  static constexpr int kReleaseFrames = 6;

  static UIManager& ui() { return ModuleHub::UI(); }
  static int records() { return ModuleHub::Asset().recordCount(); }
  // A release, and the one that it cascades to.
  bool AllReleased() {
    // Twice the frames, because the sprites start their countdown only when the module that needs
    // them has gone: 6 + 6 = 12.
    return StepUntil([] { return records() == 0 && AssetBundle::LoadedCount() == 0; },
                     2 * kReleaseFrames);
  }
};

TEST_F(BundledWindowsTest, AWindowComesFromItsPackedBundleAndLetsGoOfItWhenItCloses) {
  ui().Open<ShopWindow>();
  ShopWindow& shop = *ui().Find<ShopWindow>();
  // The window can be found as soon as Open returns, but its object is there only once loading is
  // done, so the state is awaited before sceneObject is used.
  ASSERT_TRUE(StepUntil([&] { return shop.state == ULifeState::Showed; }, 10));
  Node& object = *shop.sceneObject;
  EXPECT_EQ(object.parent()->name(), "LMiddle");
  EXPECT_NE(object.At("Icon").Get<Image>().sprite(), nullptr) << "its sprite came with it";
  EXPECT_EQ(records(), 2) << "the module and the sprites that it needs";
  Step(kReleaseFrames);
  // The one still open is "common". The icon keeps its sprite although the file it came from is
  // closed.
  EXPECT_EQ(AssetBundle::LoadedCount(), 1) << "the module's file was let go once it had loaded";
  EXPECT_NE(object.At("Icon").Get<Image>().sprite(), nullptr);

  // Goes through the button's listener, so it also shows that the template's "Close" entry was
  // bound in OnUIInit.
  Tap(object.At("Close"));
  ASSERT_TRUE(StepUntil([&] { return ui().Find<ShopWindow>() == nullptr; }, 5));
  EXPECT_TRUE(AllReleased());
}

// The module's release is still counting down when the window is asked for again.
TEST_F(BundledWindowsTest, AWindowReopenedAsItsModuleGoesStillGetsAllOfIt) {
  for (int round = 0; round < 2; ++round) {
    ui().Open<ShopWindow>();
    ASSERT_TRUE(StepUntil([] { return ui().Get<ShopWindow>()->state == ULifeState::Showed; }, 10));
    Node& icon = ui().Find<ShopWindow>()->sceneObject->At("Icon");
    EXPECT_NE(icon.Get<Image>().sprite(), nullptr);
    ui().Close<ShopWindow>();
    // At most five frames pass here, fewer than the six of a release, so the next Open comes while
    // the module is still on its way out.
    ASSERT_TRUE(StepUntil([] { return ui().Find<ShopWindow>() == nullptr; }, 5));
  }
  ui().Open<ShopWindow>();
  // Long enough for a release left over from the earlier rounds to run out under the open window.
  // The sprite must survive it.
  Step(kReleaseFrames * 2);
  ShopWindow& shop = *ui().Find<ShopWindow>();
  EXPECT_EQ(shop.state, ULifeState::Showed);
  EXPECT_NE(shop.sceneObject->At("Icon").Get<Image>().sprite(), nullptr);
  ui().Close<ShopWindow>();
  EXPECT_TRUE(AllReleased());
}

TEST_F(BundledWindowsTest, SharedSpritesTexturesAndFontsComeFromTheirBundles) {
  SpriteRef star;
  std::vector<SpriteRef> missing;
  TextureRef sky;
  FontRef title;
  int sprites = 0;
  ui().LoadCommonSpriteAsync("common", "star", [&](SpriteRef sprite) { star = sprite; });
  // The module has only "star" and "moon". Collecting into a vector tells one answer of null apart
  // from no answer at all, which a plain SpriteRef could not.
  ui().LoadCommonSpriteAsync("common", "sun", [&](SpriteRef sprite) { missing.push_back(sprite); });
  ui().LoadCommonAllSpriteAsync("common", [&] { ++sprites; });
  ui().LoadCommonTextureAsync("sky", [&](TextureRef texture) { sky = texture; });
  ui().LoadConmonFontAsync("Title", [&](FontRef font) { title = font; });
  // The wait does not cover `star` and `missing`, so both single sprites must have been answered
  // by the time the others are.
  ASSERT_TRUE(StepUntil([&] { return sprites == 1 && sky && title; }, 10));
  EXPECT_NE(star, nullptr);
  EXPECT_THAT(missing, testing::ElementsAre(nullptr)) << "an asset the module lacks comes as none";
  EXPECT_EQ(sky->width(), 4);
  // "moon" comes before "star" although SetUp writes "star" first, so the order of the sources
  // does not decide the order of the list.
  EXPECT_THAT(ui().GetCommomSprites("common"),
              testing::ElementsAre(ui().GetCommomSprite("common", "moon"), star));
  EXPECT_EQ(ui().GetCommomTexture("sky"), sky);
  EXPECT_EQ(ui().GetCommomFont("Title"), title);

  // Counted just before the look-ups, since the assets loaded above have records of their own.
  const int before = records();
  EXPECT_THAT(ui().GetCommomSprites("elsewhere"), IsEmpty());
  EXPECT_EQ(ui().GetCommomTexture("elsewhere"), nullptr);
  EXPECT_EQ(records(), before) << "a look-up leaves no record behind";
}

TEST_F(BundledWindowsTest, APreloadReadiesWindowsAndSharedAssetsThroughTheWindowManager) {
  int completions = 0;
  // Everything is added between Prepare and Start, and the completion is set before Start so that
  // it cannot be missed.
  ModuleHub::Preload().Prepare().AddUI<ShopWindow>();
  ModuleHub::Preload().AddObject(AssetSubType::UISprite, "common");
  ModuleHub::Preload().AddObject(AssetSubType::UITexture, "sky");
  ModuleHub::Preload().AddObject(AssetSubType::UIFont, "Title");
  ModuleHub::Preload().OnComplete([&] { ++completions; }).Start();
  ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 10));
  // The reference is kept across the later Open: the window that was preloaded must be the very
  // one that is shown, not a new one.
  ShopWindow& shop = *ui().Find<ShopWindow>();
  EXPECT_EQ(shop.state, ULifeState::PreLoad);
  ASSERT_TRUE(shop.HasSceneObject()) << "the window has its object, parked";
  EXPECT_FALSE(shop.sceneObject->activeSelf());
  EXPECT_THAT(ui().GetCommomSprites("common"), SizeIs(2));
  EXPECT_NE(ui().GetCommomTexture("sky"), nullptr);
  EXPECT_NE(ui().GetCommomFont("Title"), nullptr);

  // Its module is loaded already, so the window shows in the frame after it is asked for.
  ui().Open<ShopWindow>();
  Step(2);
  EXPECT_EQ(shop.state, ULifeState::Showed);
}

}  // namespace
}  // namespace plinkora::framework
