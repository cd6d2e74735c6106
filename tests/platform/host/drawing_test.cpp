/*
 * Draws small scenes and checks the outcome in two ways. Some tests call Shoot, which captures the
 * screen into `picture_`, and then count pixels or look at single points; Shoot has to come first,
 * because there is no picture before it. Others keep a DrawListBuilder over several frames and
 * look at what it uploads, how large its atlas gets and how many vertices it makes. Positions are
 * in world units with the origin in the middle of the screen and y upwards. Sizes are chosen so
 * that areas come out as whole pixel counts.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/animation/tween.h"
#include "platform/host/drawing/draw_list_builder.h"
#include "platform/host/gallery.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

// Channels of exactly 0 or 1 come back from a picture unchanged, so pixels can be compared with
// ==.
constexpr Color kRed{1.f, 0.f, 0.f};
constexpr Color kGreen{0.f, 1.f, 0.f};
constexpr Color kBlue{0.f, 0.f, 1.f};

// The attributes replace the default as a whole, so a caller who adds one has to repeat the width
// and height.
SpriteRef Svg(std::string_view shapes, std::string_view attributes = R"(width="40" height="40")") {
  return Sprite::FromSvg("test", fmt::format("<svg {}>{}</svg>", attributes, shapes));
}

class DrawingTest : public test::EngineTest {
 protected:
  // Doubled braces are fmt's way of writing single ones; the children go into the one plain pair.
  // They all end up below a Canvas, without which an Image is not drawn.
  Node& Scene(std::string_view children) {
    return Build(fmt::format(R"({{"name": "Scene", "components": {{"Canvas": {{}}}},
                                  "children": [{}]}})",
                             children));
  }
  void Shoot() { picture_ = Screen::Instance().Capture(); }
  Color At(float x, float y) const {
    // Turns the world point into a position on the screen; the casts below then pick the pixel
    // that contains it.
    const Vec2 pixel = Screen::Instance().WorldToScreen({x, y});
    return picture_->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  template <class Predicate>
  int CountPixels(Predicate predicate) const {
    int count = 0;
    for (int y = 0; y < picture_->height(); ++y) {
      for (int x = 0; x < picture_->width(); ++x) count += predicate(picture_->GetPixel(x, y));
    }
    return count;
  }
  int CountPixels(const Color& color) const {
    return CountPixels([&color](const Color& pixel) { return pixel == color; });
  }

 private:
  TextureRef picture_;
};

// The pictures are left in the build folder, to be looked at.
TEST_F(DrawingTest, GalleryIsTheSamePictureAtTwoSizesInAFewDrawCalls) {
  test::BuildGallery();
  Step();
  const auto screenshot = [this](int width, int height) {
    const auto file = test::BuildDir() / fmt::format("gallery-{}x{}.png", width, height);
    Screen::Instance().Resize(width, height);
    // Goes through the file on purpose, so that the saved picture is what gets compared.
    host().SaveScreenshot(file);
    return Texture::Decode(ReadFile(file).value());
  };
  const TextureRef small = screenshot(540, 960);
  const TextureRef large = screenshot(1080, 1920);
  Texture halved(540, 960);
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      // Samples at the centre of each small pixel. For x = 0 that is 0.5 / 540 = 1 / 1080 of the
      // width, the border between the first two pixels of the large picture.
      halved.SetPixel(x, y, large->Sample((x + 0.5f) / 540.f, (y + 0.5f) / 960.f));
    }
  }
  EXPECT_LT(test::MeanDifference(*small, halved), 3.0);
  // Two empty pictures would pass the check above as well, so the gallery must also differ widely
  // from a blank one.
  EXPECT_GT(test::MeanDifference(*small, Texture(540, 960)), 100.0);
  EXPECT_EQ(DrawListBuilder().BuildFrame().batches.size(), 2u);
}

TEST_F(DrawingTest, SortingOrderAndMasksDecideWhatShows) {
  Scene(R"(
    {"name": "Raised", "size": 40, "components": {
      "Image": {"color": "#ff0000"}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
    {"name": "Outer", "size": [200, 100], "components": {"Mask": {}}, "children": [
      {"name": "Inner", "size": [100, 200], "components": {"Mask": {}}, "children": [
        {"name": "Clipped", "size": 500, "components": {"Image": {"color": "#00ff00"}}}]}]},
    {"name": "Hidden", "size": 500, "active": false, "components": {"Image": {}}})");
  Build(R"({"name": "OutsideAnyCanvas", "size": 500, "components": {"Image": {}}})");
  Shoot();
  // The red square comes first among its siblings and would be covered by the green one, but its
  // own sorting order lifts it to the top.
  EXPECT_EQ(CountPixels(kRed), 40 * 40);
  // Nested masks show what they have in common: 200 x 100 and 100 x 200 leave 100 x 100, of which
  // the red square covers 40 x 40.
  EXPECT_EQ(CountPixels(kGreen), 100 * 100 - 40 * 40);
  // The hidden image and the one outside any canvas have no colour of their own and would show up
  // white.
  EXPECT_EQ(CountPixels(kWhite), 0);
}

TEST_F(DrawingTest, FilledImagesShowTheirShare) {
  Scene(R"(
    {"name": "Bar", "position": [0, 300], "size": 100, "components": {
      "Image": {"color": "#ff0000", "type": "filled", "fillAmount": 0.25}}},
    {"name": "Level", "position": [0, -300], "size": 100, "components": {
      "Image": {"color": "#00ff00", "type": "filled", "fillMethod": "vertical", "fillAmount": 0.5}}},
    {"name": "Clock", "size": 100, "components": {
      "Image": {"color": "#0000ff", "type": "filled", "fillMethod": "radial", "fillAmount": 0.75}}})");
  Shoot();
  EXPECT_EQ(CountPixels(kRed), 2500);
  // Near the left end of the bar, so a horizontal fill grows from the left.
  EXPECT_EQ(At(-40, 300), kRed);
  EXPECT_EQ(CountPixels(kGreen), 5000);
  // The level is centred on y = -300, so this point is in its lower half: a vertical fill grows
  // from the bottom.
  EXPECT_EQ(At(0, -340), kGreen);
  EXPECT_EQ(CountPixels(kBlue), 7500);
  // The quarter that a radial fill of 0.75 leaves empty is the upper left one.
  EXPECT_EQ(At(-25, 25), kBlack);
}

TEST_F(DrawingTest, SlicedBordersKeepTheirSizeAndSide) {
  Node& scene = Scene(R"({"name": "Frame", "size": [300, 200], "components": {"Image": {}}})");
  scene.At<Image>("Frame").SetSprite(Svg(R"(<rect width="40" height="40" fill="#ff0000"/>
                                            <rect x="4" y="12" width="30" height="20" fill="#00ff00"/>)",
                                         R"(width="40" height="40" data-border="14 14 14 14")"));
  Shoot();
  // The green part leaves 4 free on the left, 40 - 34 = 6 on the right, 12 at the top and 8 at the
  // bottom. All four lie within the 14 of the borders, which keep their size, so the stretched
  // frame has the same margins.
  EXPECT_EQ(CountPixels(kGreen), (300 - 4 - 6) * (200 - 12 - 8));
  EXPECT_EQ(CountPixels(kRed) + CountPixels(kGreen), 300 * 200);
  // Both points are 10 from an edge. That is inside the top margin of 12 but beyond the bottom
  // margin of 8, so a frame drawn upside down would fail here.
  EXPECT_EQ(At(0, 90), kRed);
  EXPECT_EQ(At(0, -90), kGreen);
}

TEST_F(DrawingTest, RestingSpritesAreSharpWhereverAndAtWhateverScaleTheyRest) {
  // This is 0.75 of the usual 720 x 1280, so the tile measures 40 * 2 * 0.75 = 60 pixels and its
  // blue quarter 30. The odd position would put its edges between pixels; the exact counts below
  // hold only if the resting sprite is moved onto whole ones.
  Screen::Instance().Resize(540, 960);
  Node& scene = Scene(R"({"name": "Tile", "position": [10.3, -7.9], "scale": 2,
                          "components": {"Image": {}}})");
  scene.At<Image>("Tile").SetSprite(Svg(R"(<rect width="40" height="40" fill="#ff0000"/>
                                           <rect width="20" height="20" fill="#0000ff"/>)"));
  Shoot();
  EXPECT_EQ(CountPixels(kBlue), 30 * 30);
  EXPECT_EQ(CountPixels(kRed), 3 * 30 * 30);
}

// A glow has no detail to lose, so a quarter of the pixels, stretched, show it the same.
TEST_F(DrawingTest, SoftArtIsRasterisedSmallerAndCoversTheSameArea) {
  Node& scene = Scene(R"(
    {"name": "Soft", "position": [-200, 0], "size": 160, "components": {"Image": {}}},
    {"name": "Sharp", "position": [200, 0], "size": 160, "components": {"Image": {}}})");
  const std::string_view disc = R"(<circle cx="20" cy="20" r="20" fill="#ffffff"/>
                                   <rect x="10" y="10" width="20" height="20" fill="#ff0000"/>)";
  scene.At<Image>("Soft").SetSprite(
      Svg(disc, R"(width="40" height="40" data-raster-scale="0.25")"));
  scene.At<Image>("Sharp").SetSprite(Svg(disc));
  // Besides the white for plain colours, each picture with its one-pixel edge.
  DrawListBuilder builder;
  std::vector<int> widths;
  for (const AtlasUpload& upload : builder.BuildFrame().uploads) {
    widths.push_back(upload.pixels.width() - 2);
  }
  std::ranges::sort(widths);
  ASSERT_EQ(widths.size(), 3u);
  // In order of size these are the plain white, the soft disc and the sharp one, which has its
  // full 160. A quarter of that is 40, and the soft picture may be up to half as large again, 60.
  EXPECT_EQ(widths[2], 160);
  EXPECT_GE(widths[1], 160 / 4);
  EXPECT_LE(widths[1], 160 / 4 * 3 / 2);

  Shoot();
  const auto reddish = [this](float x) { return At(x, 0).r > 0.5f && At(x, 0).g < 0.5f; };
  // An SVG unit is 4 pixels here, so the red square reaches 40 from the centre and the disc 80.
  // The points lie 4 pixels inside or outside those edges, which leaves room for the blur of the
  // stretched picture.
  for (const float x : {-200.f, 200.f, -200.f + 36.f, 200.f + 36.f}) EXPECT_TRUE(reddish(x)) << x;
  for (const float x : {-200.f + 44.f, 200.f + 44.f}) EXPECT_FALSE(reddish(x)) << x;
  // Just inside the rim, where the soft disc may differ slightly from the sharp one.
  EXPECT_NEAR(At(-200.f + 76.f, 0).g, At(200.f + 76.f, 0).g, 0.1f);
  EXPECT_EQ(At(-200.f + 84.f, 0), kBlack);
}

TEST_F(DrawingTest, TurnedSpritesHaveNoDarkFringeAndNothingOfTheirNeighbours) {
  Node& scene = Scene(R"(
    {"name": "Paper", "stretch": 0, "components": {"Image": {}}},
    {"name": "Ink", "position": [0, 300], "components": {"Image": {}}},
    {"name": "Disc", "rotation": 30, "size": 400, "components": {"Image": {}}})");
  scene.At<Image>("Ink").SetSprite(Svg(R"(<rect width="40" height="40" fill="#ff0000"/>)"));
  const auto disc = std::make_shared<Texture>(40, 40);
  // Counts through 20 columns and 40 rows, so the left half turns white and the right half stays
  // as a new texture has it. The edge between them runs through the middle of the turned sprite.
  for (int i = 0; i < 20 * 40; ++i) disc->SetPixel(i % 20, i / 20, kWhite);
  scene.At<Image>("Disc").SetSprite(Sprite::FromTexture(disc));
  Shoot();
  EXPECT_EQ(CountPixels(kRed), 40 * 40);
  // White on white cannot be seen, so the whole screen apart from the red square must be white. A
  // dark rim around the turned sprite, or a pixel taken from a neighbour in the atlas, would lower
  // the count.
  EXPECT_EQ(CountPixels(kWhite), 720 * 1280 - 40 * 40);
}

TEST_F(DrawingTest, GreyOutCoversSpritesTintsAndText) {
  Scene(R"(
    {"name": "Cube", "components": {"Image": {"sprite": "chess/3", "color": "#ffd0d0", "grey": 1}}},
    {"name": "Label", "components": {"Text": {
      "text": "8", "color": "#ffd23a", "outline": 3, "outlineColor": "#0000ff", "grey": 1}}})");
  Shoot();
  // Tint, text and outline all have a colour, and grey 1 must leave equal channels in all of them.
  // The next count makes sure that something was drawn at all.
  EXPECT_EQ(CountPixels([](const Color& c) { return c.r != c.g || c.g != c.b; }), 0);
  EXPECT_GT(CountPixels([](const Color& c) { return c.r > 0.2f; }), 5000);
}

TEST_F(DrawingTest, AThickOutlineLeavesNoHoleInSmallCounters) {
  Scene(R"({"name": "Label", "components": {"Text": {
    "text": "8", "font": "Inter-ExtraBold", "fontSize": 80, "outline": 14, "outlineColor": "#ffffff"}}})");
  Shoot();
  // Runs up the middle of the 8 and so through both of its counters. A spot that the outline fails
  // to reach would show the black background.
  for (float y = -38.f; y <= 38.f; ++y) EXPECT_EQ(At(0, y), kWhite) << y;
}

TEST_F(DrawingTest, TexturesOfEverySizeShowTheirAppliedPixels) {
  auto& image = Scene(R"({"name": "Film", "size": 200, "components": {"RawImage": {}}})")
                    .At<RawImage>("Film");
  for (const int side : {16, 600}) {
    const auto texture = std::make_shared<Texture>(side, side);
    image.SetTexture(texture);
    // Shows the texture once before it is painted, so that the later picture proves that Apply
    // replaced pixels already in use.
    Shoot();
    // Fills the first half of the rows. They appear in the lower half of the image, since row 0 of
    // a texture is at the bottom.
    for (int i = 0; i < side * side / 2; ++i) texture->SetPixel(i % side, i / side, kBlue);
    const uint64_t revision = World::Instance().revision();
    texture->Apply();
    // The new revision is how a change of pixels alone makes itself known as a change of the
    // world.
    EXPECT_GT(World::Instance().revision(), revision);
    Shoot();
    EXPECT_EQ(At(0, -50), kBlue) << side;
    EXPECT_EQ(At(0, 50), kBlack) << side;
  }
}

TEST_F(DrawingTest, AScaleTweenRasterisesNothingUntilItHasSettled) {
  Node& cube = Scene(R"({"name": "Cube", "components": {"Image": {"sprite": "chess/3"}},
                         "children": [{"name": "Value", "components": {"Text": {"text": "8"}}}]})")
                   .At("Cube");
  DrawListBuilder builder;
  // Uploads the pictures at their first size, so that the loop sees just what the tween causes.
  builder.BuildFrame();
  Tween::Scale(cube, 2.f, 0.5f);
  // 30 frames are the tween's 0.5 s. Until it ends, the pictures made at the old size are
  // stretched.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    EXPECT_TRUE(builder.BuildFrame().uploads.empty());
  }
  EXPECT_TRUE(builder.unsettled());
  // The first frame with an unchanged scale makes the sprite and the text anew, one upload each;
  // after that the builder has nothing left to do.
  EXPECT_EQ(builder.BuildFrame().uploads.size(), 2u);
  EXPECT_FALSE(builder.unsettled());
  EXPECT_TRUE(builder.BuildFrame().uploads.empty());
}

TEST_F(DrawingTest, TheAtlasStaysSmallAsPicturesComeAndGoAndGrowsForACrowdedFrame) {
  const auto large = [] {
    return Svg(R"(<rect width="900" height="900" fill="#ff0000"/>)", R"(width="900" height="900")");
  };
  Node& scene = Scene(R"({"name": "Poster", "repeat": 6, "components": {"Image": {}}})");
  DrawListBuilder builder;
  for (int round = 0; round < 10; ++round) {
    // A new sprite each round, so the one before falls out of use and its room has to be used
    // again. Ten of them kept side by side would not fit below a height of 2048.
    scene.Child(0).Get<Image>().SetSprite(large());
    const DrawList& list = builder.BuildFrame();
    EXPECT_LE(list.atlasSize.height, 2048);
    // The newest upload is the last in the list, and this is the middle of its 900 x 900 pixels.
    EXPECT_EQ(list.uploads.back().pixels.GetPixel(450, 450), kRed);
    EXPECT_EQ(list.vertices.size(), 4u);
  }

  for (Node* poster : scene.ListChildren()) poster->Get<Image>().SetSprite(large());
  const DrawList& list = builder.BuildFrame();
  // Two pictures of 900 fit next to each other in 2048, so six need three rows. Those are at least
  // 2700 high, which takes the height from 2048 to 4096.
  EXPECT_EQ(list.atlasSize, (PixelSize{2048, 4096}));
  EXPECT_EQ(list.vertices.size(), 6 * 4u);
}

}  // namespace
}  // namespace plinkora
