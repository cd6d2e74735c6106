/*
 * Alters pictures in memory, in two ways. Greying works on colours through GetPixel and SetPixel,
 * while padding and colour spreading copy raw bytes through PixelAt, whose rows run in the order
 * in which they are stored. Nothing is kept between calls.
 */
#include "platform/host/drawing/pixels.h"

#include <algorithm>
#include <cstring>

namespace plinkora {
namespace {

constexpr int kAlpha = 3;

template <class Picture>
auto* PixelAt(Picture& picture, int x, int row) {
  return picture.bytes().data() + static_cast<ptrdiff_t>(row) * picture.pitch() +
         static_cast<ptrdiff_t>(x) * Texture::kBytesPerPixel;
}

const uint8_t* MostOpaqueAround(const Texture& picture, int x, int row) {
  const uint8_t* best = PixelAt(picture, x, row);
  for (int r = std::max(row - 1, 0); r <= std::min(row + 1, picture.height() - 1); ++r) {
    for (int c = std::max(x - 1, 0); c <= std::min(x + 1, picture.width() - 1); ++c) {
      const uint8_t* neighbour = PixelAt(picture, c, r);
      if (neighbour[kAlpha] > best[kAlpha]) best = neighbour;
    }
  }
  return best;
}

}  // namespace

// The weights add up to 1, so a colour that is already grey keeps its brightness, and alpha passes
// through unchanged.
Color GreyedOut(const Color& color, float amount) {
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return Lerp(color, {brightness, brightness, brightness, color.a}, amount);
}

void GreyOut(Texture& picture, float amount) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      picture.SetPixel(x, y, GreyedOut(picture.GetPixel(x, y), amount));
    }
  }
}

// Clamping picks the nearest source row: with a margin of 2 and a height of 4, the eight rows read
// 0, 0, 0, 1, 2, 3, 3, 3. The picture must have at least one pixel, or the clamp has no valid
// range.
Texture WithRepeatedEdge(const Texture& picture, int margin) {
  Texture larger(picture.width() + 2 * margin, picture.height() + 2 * margin);
  for (int row = 0; row < larger.height(); ++row) {
    const int source = std::clamp(row - margin, 0, picture.height() - 1);
    std::memcpy(PixelAt(larger, margin, row), PixelAt(picture, 0, source), picture.pitch());
    for (int x = 0; x < margin; ++x) {
      std::memcpy(PixelAt(larger, x, row), PixelAt(picture, 0, source), Texture::kBytesPerPixel);
      std::memcpy(PixelAt(larger, larger.width() - 1 - x, row),
                  PixelAt(picture, picture.width() - 1, source), Texture::kBytesPerPixel);
    }
  }
  return larger;
}

void SpreadColorIntoClearPixels(Texture& picture) {
  for (int row = 0; row < picture.height(); ++row) {
    for (int x = 0; x < picture.width(); ++x) {
      uint8_t* pixel = PixelAt(picture, x, row);
      if (pixel[kAlpha] != 0) continue;
      const uint8_t* visible = MostOpaqueAround(picture, x, row);
      // Alpha stays 0, so a filled pixel is never chosen as the source for a later one, and the
      // colour spreads by exactly one pixel although the picture is edited in place.
      if (visible != pixel) std::memcpy(pixel, visible, kAlpha);
    }
  }
}

}  // namespace plinkora
