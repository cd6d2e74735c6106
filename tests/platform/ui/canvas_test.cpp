/*
 * Checks how a root canvas is sized from the window and when setters raise the world's revision.
 * Resizing the screen takes effect on the root at once, without a frame in between.
 */
#include "platform/ui/canvas.h"

#include "platform/io/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using CanvasTest = test::EngineTest;

TEST_F(CanvasTest, ARootExpandsToFillTheWindowAndANestedOneKeepsItsSize) {
  Node& root = Build(R"({"name": "Root", "components": {"Canvas": {}, "CanvasScaler": {}},
    "children": [{"name": "Nested", "size": 100, "components": {"Canvas": {}}}]})");
  Screen& screen = Screen::Instance();
  screen.Resize(360, 800);
  EXPECT_EQ(root.size(), Vec2(720, 1600));
  screen.Resize(1280, 640);
  EXPECT_EQ(root.size(), Vec2(2560, 1280));

  root.Get<CanvasScaler>().SetReferenceResolution({320, 320});
  // The window is 1280/320 = 4 times the reference in width and 640/320 = 2 times in height. The
  // smaller ratio is the scale, which leaves 640x320 units.
  EXPECT_EQ(root.size(), Vec2(640, 320));
  EXPECT_EQ(screen.WorldToScreen(root.WorldRect().max()), screen.size());
  EXPECT_EQ(root.At("Nested").size(), Vec2(100, 100));
  EXPECT_EQ(root.At<Canvas>("Nested").ScaleFactor(), 2.f);
}

// The window sleeps for as long as the revision stands still.
TEST_F(CanvasTest, SettersAskForAFrameOnlyWhenTheyChangeSomething) {
  Node& node = Build(R"({"name": "All", "components": {"Canvas": {}, "Image": {}, "Text": {}}})");
  const SpriteRef star = Resources::Instance().LoadSprite("icons/star");
  // The values must differ from the defaults, or the first call would have nothing to change.
  const Action setters[] = {
      [&] { node.Get<Image>().SetSprite(star); },
      [&] { node.Get<Image>().SetFillAmount(0.5f); },
      [&] { node.Get<Image>().SetAlpha(0.5f); },
      [&] { node.Get<Image>().SetGrey(7.f); },
      [&] { node.Get<Text>().SetText("new"); },
      [&] { node.Get<Text>().SetFontSize(9); },
      [&] { node.Get<Canvas>().SetSortingOrder(3); },
      [] { Screen::Instance().Resize(99, 99); },
  };
  for (const Action& set : setters) {
    // The first call has to raise the revision and the identical second one must not. On failure,
    // the pointer difference prints the setter's index.
    const uint64_t before = World::Instance().revision();
    set();
    const uint64_t after = World::Instance().revision();
    set();
    EXPECT_GT(after, before) << &set - setters;
    EXPECT_EQ(World::Instance().revision(), after) << &set - setters;
  }
}

}  // namespace
}  // namespace plinkora
