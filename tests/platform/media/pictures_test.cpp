/*
 * Checks how textures, sprites, fonts and sound clips are read from bytes in memory, without an
 * engine. Textures go through PNG and JPEG and sprites through SVG. Bad pictures give an empty
 * reference, while the other loaders throw an error that carries the asset's name.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "platform/core/digest.h"
#include "platform/media/audio_clip.h"
#include "platform/media/font.h"
#include "platform/media/sprite.h"

namespace plinkora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kOrange = Color::FromBytes(255, 128, 0, 200);

// Eight by eight pixels of mid grey.
std::string SmallJpeg() {
  return FromBase64(
             "/9j/"
             "2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBA"
             "QEBAQH/wAALCAAIAAgBAREA/8QAFAABAAAAAAAAAAAAAAAAAAAAAP/EABQQAQAAAAAAAAAAAAAAAAAAAAD/"
             "2gAIAQEAAD8AP//Z")
      .value();
}

// Replaces as many bytes as it puts in, so that size and later offsets stay as they were. The copy
// leaves the caller's bytes alone.
std::string Overwritten(std::string bytes, size_t offset, std::string_view with) {
  return bytes.replace(offset, with.size(), with);
}

TEST(TextureTest, CountsFromTheLowerLeftAndSurvivesPng) {
  Texture texture(3, 2);
  texture.SetPixel(0, 0, kOrange);
  // The bytes start with the top row, so the lower left pixel of a texture two rows high begins
  // one pitch in; its second byte is green.
  EXPECT_EQ(texture.bytes()[texture.pitch() + 1], 128);

  const TextureRef decoded = Texture::Decode(texture.EncodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 3);
  // Coordinates outside the picture are clamped to the nearest edge, here to pixel (0, 0).
  EXPECT_EQ(decoded->GetPixel(-5, -5), kOrange);
  EXPECT_EQ(decoded->GetPixel(0, 1).a, 0.f);
  // A third of three pixels is x = 1, halfway between the centres at 0.5 and 1.5. The red of 1 and
  // the untouched neighbour's 0 blend to 0.5.
  EXPECT_FLOAT_EQ(decoded->Sample(1.f / 3.f, 0.f).r, 0.5f);
}

TEST(TextureTest, DecodesJpeg) {
  const TextureRef decoded = Texture::Decode(SmallJpeg());
  ASSERT_TRUE(decoded);
  EXPECT_NEAR(decoded->GetPixel(4, 4).g, 0.5f, 0.02f);
}

TEST(TextureTest, BytesThatAreNoSoundPictureGiveNothing) {
  const std::string png = Texture(8, 8).EncodePng();
  const std::string jpeg = SmallJpeg();
  // In a PNG the width starts at byte 16, after the signature and the first chunk's length and
  // type. In a JPEG the height and width follow the frame marker after five bytes. The huge cases
  // change only these sizes, so the decoder has to refuse them before it makes room for the
  // pixels.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"another format", R"(<svg width="8" height="8"/>)"},
      {"a PNG cut in its header", png.substr(0, 18)},
      {"a PNG cut in its pixels", png.substr(0, png.size() - 20)},
      {"a huge PNG", Overwritten(png, 16, "\x7f\xff\xff\xff")},
      {"a JPEG cut in its header", jpeg.substr(0, 30)},
      {"a huge JPEG", Overwritten(jpeg, jpeg.find("\xff\xc0") + 5, "\xf0\x01\xf0\x01")},
  };
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(Texture::Decode(bytes)) << name;
  EXPECT_THROW(Texture(0, 5), std::invalid_argument);
  // Both sides are positive; it is the size that is refused.
  EXPECT_THROW(Texture(8000, 8000), std::invalid_argument);
}

TEST(SpriteTest, ReadsItsRootAndRasterisesToAnyExactSize) {
  // The root is written awkwardly on purpose: "stroke-width" must not pass for "width", and
  // quotes, spaces and the px unit vary.
  const SpriteRef sprite = Sprite::FromSvg("tile", R"(<?xml version="1.0"?>
    <svg stroke-width='9' height = "20px" width='30' viewBox="0 0 3 2" data-border="1 2 3 4">
      <rect width="3" height="2" fill="#ffffff"/></svg>)");
  EXPECT_EQ(sprite->size(), Vec2(30, 20));
  EXPECT_EQ(sprite->border(), (Insets{1, 2, 3, 4}));

  // 47 by 13 has other proportions than the sprite. All bytes at 255 mean that the rectangle fills
  // the picture to its edges, without a transparent rim.
  const TextureRef picture = sprite->Rasterize(47, 13);
  EXPECT_EQ(picture->width(), 47);
  EXPECT_EQ(picture->height(), 13);
  EXPECT_THAT(picture->bytes(), testing::Each(255));
}

TEST(MediaTest, ABadFileIsRefusedByName) {
  const auto named = ThrowsMessage<std::runtime_error>(HasSubstr("culprit"));
  // Some cases are subtle: insets of 5 and 5 do not fit into a side of 9, and "nan" parses as a
  // number but is no size.
  for (const char* svg :
       {"", "<svg", R"(<svg width="9">)", R"(<svg width="9" height="1e9">)",
        R"(<svg width="9" height="nan">)", R"(<svg width="9" height="9" data-border="1 2 3">)",
        R"(<svg width="9" height="9" data-border="5 0 5 0">)",
        R"(<svg width="9" height="9" data-raster-scale="0">)",
        R"(<svg width="9" height="9" data-raster-scale="2">)",
        R"(<svg width="9" height="9" data-raster-scale="half">)"}) {
    EXPECT_THAT([svg] { Sprite::FromSvg("culprit", svg); }, named) << svg;
  }
  for (const char* bytes : {"", "RIFF and then nothing of use"}) {
    EXPECT_THAT([bytes] { Font::FromBytes("culprit", bytes); }, named);
    EXPECT_THAT([bytes] { AudioClip::FromWav("culprit", bytes); }, named);
  }
}

}  // namespace
}  // namespace plinkora
