#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/host/drawing/draw_list.h"
#include "platform/media/font.h"
#include "platform/media/sprite.h"

namespace plinkora {

struct AtlasGlyph {
  // Empty when there is nothing to draw.
  PixelRect region;
  // From the pen on the baseline to the top left corner, y up.
  Vec2 bearing;
};

// Finds room in one texture for the sprites and glyphs on screen, and rasterises each on first
// use. Nothing is ever taken out singly: when the atlas is full, its user starts it afresh.
class Atlas {
 public:
  // Grey-out comes in steps, since each is a picture of its own.
  static constexpr int kGreySteps = 4;

  Atlas() = default;
  explicit Atlas(PixelSize size);

  PixelSize size() const { return size_; }
  // Something has found no room, and was given an empty region.
  bool overflowed() const { return overflowed_; }
  float UsedShare() const;

  // While deferring, a sprite that has no picture yet at the size asked for is noted and given an
  // empty region, so that a frame's new pictures can be rasterised together.
  void SetDeferring(bool deferring) { deferring_ = deferring; }
  // Rasterises what was noted on several threads, for RegionOf to take. False if nothing was.
  bool RasteriseNoted();
  // Drops the rasterised pictures; those that found room are in the uploads.
  void ForgetRasters() { rasters_.clear(); }

  // Opaque white, for plain colours.
  const PixelRect& white() const { return white_; }
  // `zoom` is in pixels to a unit of the sprite; one made of a texture keeps its own size.
  PixelRect RegionOf(const Sprite& sprite, float zoom, int greyStep);
  const AtlasGlyph& GlyphOf(const Font& font, uint32_t glyph, const GlyphStyle& style);

  // The pictures added since the last call.
  std::vector<AtlasUpload> TakeUploads();
  // The wall time spent making pictures of sprites and glyphs since the last call.
  double TakeRasterSeconds() { return std::exchange(rasterSeconds_, 0.0); }

 private:
  struct Variant {
    PixelSize size;
    int greyStep;
    uint64_t version;
    PixelRect region;
  };
  // Entries are found by address, and a new asset may come to lie where an old one did.
  template <class Content>
  struct Entry {
    Content& Of(const Owner& owner);

    Lifetime source;
    Content content;
  };

  // A picture of vector art, made away from the main thread, with its edge repeated.
  struct Raster {
    const Sprite* sprite = nullptr;
    PixelSize size;
    bool made = false;
    // Empty when the art cannot be drawn.
    std::optional<Texture> padded;
  };

  Raster* RasterOf(const Sprite& sprite, PixelSize size);
  std::optional<PixelRect> Allocate(int width, int height);
  PixelRect Add(const Texture& picture, int greyStep = 0);
  PixelRect Place(Texture padded, int greyStep);

  PixelSize size_;
  // How far down each narrow column of the texture is taken.
  std::vector<int> columnDepths_;
  bool overflowed_ = false;
  PixelRect white_;
  std::unordered_map<const Sprite*, Entry<std::vector<Variant>>> sprites_;
  std::unordered_map<const Font*, Entry<std::unordered_map<uint64_t, AtlasGlyph>>> fonts_;
  std::vector<AtlasUpload> uploads_;
  bool deferring_ = false;
  std::vector<Raster> rasters_;
  double rasterSeconds_ = 0.0;
};

}  // namespace plinkora
