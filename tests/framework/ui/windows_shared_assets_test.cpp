/*
 * Asks the manager for shared sprites, a texture and a font from a scratch package, and checks
 * that nothing is delivered within the asking call, that the callbacks have run two frames later,
 * and that the lookups then answer from what was loaded. The files have to be written before the
 * first request.
 */
#include <string>

#include "platform/io/files.h"
#include "platform/io/resources.h"
#include "platform/media/sprite.h"
#include "platform/media/texture.h"
#include "windows_test.h"

namespace plinkora::framework {
namespace {

TEST_F(WindowsTest, SharedAssetsLoadByModuleAndArriveInALaterFrame) {
  const std::string coin =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" r="9"/></svg>)";
  ASSERT_TRUE(WriteFile(scratchDir() / "package/sprites/ui/icons/coin.svg", coin));
  ASSERT_TRUE(WriteFile(scratchDir() / "package/sprites/ui/icons/star.svg", coin));
  ASSERT_TRUE(
      WriteFile(scratchDir() / "package/sprites/ui/sky/sky.png", Texture(4, 2).EncodePng()));
  const auto face = ReadFile(FindPackageDir() / "fonts/Inter-Bold.otf");
  ASSERT_TRUE(face);
  ASSERT_TRUE(WriteFile(scratchDir() / "package/fonts/ui/Inter-Bold/Inter-Bold.otf", *face));

  SpriteRef sprite;
  // Starts as a real sprite, so the null check below proves that the callback ran and passed null
  // for the absent moon; an initial null would pass without any call.
  SpriteRef missing = Sprite::FromTexture(std::make_shared<Texture>(1, 1));
  TextureRef texture;
  FontRef font;
  bool allLoaded = false;
  ui().LoadCommonSpriteAsync("icons", "star", [&](SpriteRef loaded) { sprite = loaded; });
  ui().LoadCommonSpriteAsync("icons", "moon", [&](SpriteRef loaded) { missing = loaded; });
  ui().LoadCommonTextureAsync("sky", [&](TextureRef loaded) { texture = loaded; });
  ui().LoadConmonFontAsync("Inter-Bold", [&](FontRef loaded) { font = loaded; });
  EXPECT_EQ(sprite, nullptr);
  EXPECT_TRUE(ui().GetCommomSprites("icons").empty());
  Step(2);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->size(), Vec2(20.f, 20.f));
  EXPECT_EQ(missing, nullptr);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_NE(font, nullptr);
  EXPECT_EQ(ui().GetCommomFont("Inter-Bold"), font);
  EXPECT_EQ(ui().GetCommomTexture("sky"), texture);
  // Star alone is counted: coin lies in the same folder but was not asked for, and the failed moon
  // leaves no entry. Loading the whole folder then brings the count to 2.
  EXPECT_EQ(ui().GetCommomSprites("icons").size(), 1u);

  ui().LoadCommonAllSpriteAsync("icons", [&] { allLoaded = true; });
  Step(2);
  EXPECT_TRUE(allLoaded);
  EXPECT_EQ(ui().GetCommomSprites("icons").size(), 2u);
  EXPECT_EQ(ui().GetCommomSprite("icons", "coin")->name(), "ui/icons/coin");
  EXPECT_EQ(ui().GetCommomSprite("icons", "moon"), nullptr);
}

}  // namespace
}  // namespace plinkora::framework
