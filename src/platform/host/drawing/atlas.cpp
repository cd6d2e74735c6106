#include "platform/host/drawing/atlas.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <functional>
#include <future>
#include <numeric>
#include <span>
#include <thread>
#include <utility>

#include <malloc.h>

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
// Beyond this, threads would mostly wait for one another's largest pictures.
constexpr std::ptrdiff_t kMaxRasterThreads = 8;

PixelSize RasterSize(const Sprite& sprite, float zoom) {
  if (const TextureRef& texture = sprite.texture()) return {texture->width(), texture->height()};
  const Vec2 size = sprite.size();
  const Vec2 pixels = size * std::min(zoom, kMaxSpriteSide / std::max(size.x, size.y));
  return {std::max(RoundToInt(pixels.x), 1), std::max(RoundToInt(pixels.y), 1)};
}

// Filtering at the edge reads the gutter, and at a clear pixel its colour.
Texture Padded(const Texture& picture) {
  Texture pixels = WithRepeatedEdge(picture, kGutter);
  SpreadColorIntoClearPixels(pixels);
  return pixels;
}

// Adds the time from its making to its end to `total`.
class Stopwatch {
 public:
  explicit Stopwatch(double& total) : total_(total) {}
  ~Stopwatch() {
    total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun_).count();
  }
  Stopwatch(const Stopwatch&) = delete;
  Stopwatch& operator=(const Stopwatch&) = delete;

 private:
  double& total_;
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now();
};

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

  // Soft art is stretched anyway and gains nothing from an exact size, so it comes in coarse steps.
  const float scale = sprite.texture() ? 1.f : sprite.rasterScale();
  const float pictureZoom = zoom * scale;
  PixelSize size = RasterSize(sprite, scale < 1.f ? NextCoarseZoom(pictureZoom) : pictureZoom);
  if (variants.size() >= kMaxExactVariants && find(size) == variants.end()) {
    size = RasterSize(sprite, NextCoarseZoom(pictureZoom));
  }
  if (const auto known = find(size); known != variants.end()) return known->region;

  PixelRect region;
  if (const TextureRef& texture = sprite.texture()) {
    region = Add(*texture, greyStep);
  } else if (const Raster* raster = RasterOf(sprite, size)) {
    if (!raster->made) return {};
    if (raster->padded) region = Place(*raster->padded, greyStep);
  } else if (deferring_) {
    rasters_.push_back({&sprite, size});
    return {};
  } else {
    const Stopwatch stopwatch(rasterSeconds_);
    if (const TextureRef picture = sprite.Rasterize(size.width, size.height)) {
      region = Add(*picture, greyStep);
    }
  }
  variants.push_back({size, greyStep, version, region});
  return region;
}

Atlas::Raster* Atlas::RasterOf(const Sprite& sprite, PixelSize size) {
  const auto found = std::ranges::find_if(
      rasters_, [&](const Raster& each) { return each.sprite == &sprite && each.size == size; });
  return found == rasters_.end() ? nullptr : &*found;
}

// Rasterising vector art is the costliest part of showing something new, and each picture is
// made alone, so a screenful of them is shared out among the cores.
bool Atlas::RasteriseNoted() {
  const auto noted = std::ranges::count(rasters_, false, &Raster::made);
  if (noted == 0) return false;
  const Stopwatch stopwatch(rasterSeconds_);
  // Largest first, so that no thread is left with a large picture when the others are done.
  std::ranges::sort(rasters_, std::greater(),
                    [](const Raster& each) { return each.size.width * each.size.height; });
  std::atomic<size_t> next = 0;
  const auto work = [this, &next] {
    for (size_t i = next++; i < rasters_.size(); i = next++) {
      Raster& each = rasters_[i];
      if (each.made) continue;
      if (const TextureRef picture = each.sprite->Rasterize(each.size.width, each.size.height)) {
        each.padded = Padded(*picture);
      }
      each.made = true;
    }
  };
  const auto cores = static_cast<std::ptrdiff_t>(std::max(std::thread::hardware_concurrency(), 1u));
  std::vector<std::future<void>> helpers;
  for (std::ptrdiff_t i = 1; i < std::min({noted, cores, kMaxRasterThreads}); ++i) {
    helpers.push_back(std::async(std::launch::async, work));
  }
  work();
  for (std::future<void>& helper : helpers) helper.get();
  // What the helpers freed would otherwise stay with their threads' heaps.
  malloc_trim(0);
  return true;
}

const AtlasGlyph& Atlas::GlyphOf(const Font& font, uint32_t glyph, const GlyphStyle& style) {
  const auto [entry, isNew] = fonts_[&font].Of(font).try_emplace(KeyOf(glyph, style));
  if (!isNew) return entry->second;
  const Stopwatch stopwatch(rasterSeconds_);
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
  return Place(Padded(picture), greyStep);
}

PixelRect Atlas::Place(Texture padded, int greyStep) {
  const auto place = Allocate(padded.width(), padded.height());
  if (!place) {
    overflowed_ = true;
    return {};
  }
  if (greyStep > 0) GreyOut(padded, static_cast<float>(greyStep) / kGreySteps);
  const PixelRect region{place->x + kGutter, place->y + kGutter, padded.width() - 2 * kGutter,
                         padded.height() - 2 * kGutter};
  uploads_.push_back({place->x, place->y, std::move(padded)});
  return region;
}

}  // namespace plinkora
