#include "platform/host/drawing/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

#include "platform/host/drawing/pixels.h"

namespace plinkora {
namespace {

// Each picture's edge is repeated around it, so that filtering never reads its neighbours.
constexpr int kGutter = 1;
constexpr int kColumnWidth = 8;
constexpr float kMaxSpriteSide = 2040.f;
// A sprite is rasterised for each size it is shown at. One that has had this many is probably
// being resized frame by frame, and makes do with coarse steps from then on.
constexpr size_t kMaxExactVariants = 6;

PixelSize RasterSize(const Sprite& sprite, float zoom) {
  if (const TextureRef& texture = sprite.texture()) return {texture->width(), texture->height()};
  const Vec2 size = sprite.size();
  const Vec2 pixels = size * std::min(zoom, kMaxSpriteSide / std::max(size.x, size.y));
  return {std::max(RoundToInt(pixels.x), 1), std::max(RoundToInt(pixels.y), 1)};
}

float NextCoarseZoom(float zoom) { return std::exp2(std::ceil(std::log2(zoom) * 2.f) / 2.f); }

// Sizes and shifts that differ by less than an eighth of a pixel share a picture.
uint64_t KeyOf(uint32_t glyph, const GlyphStyle& style) {
  const auto eighths = [](float pixels) { return static_cast<uint16_t>(RoundToInt(pixels * 8.f)); };
  return uint64_t{glyph} << 40 | uint64_t{eighths(style.size)} << 24 |
         uint64_t{eighths(style.outline)} << 8 | eighths(style.shift);
}

}  // namespace

template <class Content>
Content& Atlas::Entry<Content>::Of(const Owner& owner) {
  if (source.expired()) *this = {owner.lifetime(), {}};
  return content;
}

Atlas::Atlas(PixelSize size) : size_(size), columnDepths_(size.width / kColumnWidth) {
  Texture white(2, 2);
  std::ranges::fill(white.bytes(), uint8_t{255});
  white_ = Add(white);
}

float Atlas::UsedShare() const {
  const int used = std::reduce(columnDepths_.begin(), columnDepths_.end()) * kColumnWidth;
  return static_cast<float>(used) / static_cast<float>(size_.width * size_.height);
}

PixelRect Atlas::RegionOf(const Sprite& sprite, float zoom, int greyStep) {
  std::vector<Variant>& variants = sprites_[&sprite].Of(sprite);
  const uint64_t version = sprite.texture() ? sprite.texture()->version() : 0;
  std::erase_if(variants, [version](const Variant& each) { return each.version != version; });
  const auto find = [&](PixelSize size) {
    return std::ranges::find_if(variants, [&](const Variant& each) {
      return each.size == size && each.greyStep == greyStep;
    });
  };

  PixelSize size = RasterSize(sprite, zoom);
  if (variants.size() >= kMaxExactVariants && find(size) == variants.end()) {
    size = RasterSize(sprite, NextCoarseZoom(zoom));
  }
  if (const auto known = find(size); known != variants.end()) return known->region;

  const TextureRef picture =
      sprite.texture() ? sprite.texture() : sprite.Rasterize(size.width, size.height);
  variants.push_back({size, greyStep, version, picture ? Add(*picture, greyStep) : PixelRect()});
  return variants.back().region;
}

const AtlasGlyph& Atlas::GlyphOf(const Font& font, uint32_t glyph, const GlyphStyle& style) {
  const auto [entry, isNew] = fonts_[&font].Of(font).try_emplace(KeyOf(glyph, style));
  if (!isNew) return entry->second;
  if (const auto image = font.Rasterize(glyph, style)) {
    entry->second = {Add(image->pixels),
                     {static_cast<float>(image->left), static_cast<float>(image->top)}};
  }
  return entry->second;
}

std::vector<AtlasUpload> Atlas::TakeUploads() { return std::exchange(uploads_, {}); }

// A picture goes wherever it can lie highest, like a falling block upside down.
std::optional<PixelRect> Atlas::Allocate(int width, int height) {
  const auto columns = static_cast<size_t>((width + kColumnWidth - 1) / kColumnWidth);
  const std::span<int> depths = columnDepths_;
  std::optional<size_t> best;
  int y = size_.height - height + 1;
  for (size_t first = 0; first + columns <= depths.size(); ++first) {
    if (depths[first] >= y) continue;
    const int depth = std::ranges::max(depths.subspan(first, columns));
    if (depth >= y) continue;
    best = first;
    y = depth;
  }
  if (!best) return std::nullopt;
  std::ranges::fill(depths.subspan(*best, columns), y + height);
  return PixelRect{static_cast<int>(*best) * kColumnWidth, y, width, height};
}

PixelRect Atlas::Add(const Texture& picture, int greyStep) {
  const auto place = Allocate(picture.width() + 2 * kGutter, picture.height() + 2 * kGutter);
  if (!place) {
    overflowed_ = true;
    return {};
  }
  Texture pixels = WithRepeatedEdge(picture, kGutter);
  SpreadColorIntoClearPixels(pixels);
  if (greyStep > 0) GreyOut(pixels, static_cast<float>(greyStep) / kGreySteps);
  uploads_.push_back({place->x, place->y, std::move(pixels)});
  return {place->x + kGutter, place->y + kGutter, picture.width(), picture.height()};
}

}  // namespace plinkora
