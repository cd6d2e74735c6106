#include "platform/media/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "platform/media/sdl_handles.h"

namespace plinkora {
namespace {

using LibraryPtr = std::unique_ptr<FT_LibraryRec_, ReleaseWith<FT_Done_FreeType>>;
using FacePtr = std::unique_ptr<FT_FaceRec_, ReleaseWith<FT_Done_Face>>;
using ShaperPtr = std::unique_ptr<hb_font_t, ReleaseWith<hb_font_destroy>>;

constexpr size_t kMaxCachedPairs = 16384;

// Every character keeps a glyph of its own, so the features that merge or swap them are off.
constexpr hb_feature_t Without(const char (&tag)[5]) {
  return {HB_TAG(tag[0], tag[1], tag[2], tag[3]), 0, HB_FEATURE_GLOBAL_START,
          HB_FEATURE_GLOBAL_END};
}
constexpr std::array kPairFeatures{Without("calt"), Without("ccmp"), Without("clig"),
                                   Without("liga")};

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64.f); }

ShaperPtr OpenShaper(std::string_view bytes) {
  const std::unique_ptr<hb_blob_t, ReleaseWith<hb_blob_destroy>> blob(
      hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY,
                     nullptr, nullptr));
  const std::unique_ptr<hb_face_t, ReleaseWith<hb_face_destroy>> face(
      hb_face_create(blob.get(), 0));
  return ShaperPtr(hb_face_get_glyph_count(face.get()) > 0 ? hb_font_create(face.get()) : nullptr);
}

// How much of a pixel the shape covers, from 0 to 1. Rows count from the top.
float CoverageAt(const FT_Bitmap& bitmap, int x, int row) {
  const bool inside = x >= 0 && row >= 0 && x < static_cast<int>(bitmap.width) &&
                      row < static_cast<int>(bitmap.rows);
  return inside ? static_cast<float>(bitmap.buffer[row * bitmap.pitch + x]) / 255.f : 0.f;
}

bool IsOnEdge(const FT_Bitmap& bitmap, int x, int row) {
  return std::min({CoverageAt(bitmap, x - 1, row), CoverageAt(bitmap, x + 1, row),
                   CoverageAt(bitmap, x, row - 1), CoverageAt(bitmap, x, row + 1)}) < 1.f;
}

// Lays a smooth-edged disc over the pixels' alpha. It reaches `radius` beyond the shape's edge,
// which lies further out in a pixel the more of it is covered.
void StampDisc(Texture& pixels, int x, int row, float coverage, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      uint8_t& alpha =
          pixels.bytes()[(row + dy) * pixels.pitch() + (x + dx) * Texture::kBytesPerPixel + 3];
      alpha = std::max(alpha, ToByte(radius + coverage - distance));
    }
  }
}

// The outline is grown from the pixels: stroking the curves would turn small counters inside out
// and leave holes in them. A clear pixel all around keeps a turned glyph's edges smooth.
std::optional<GlyphImage> ToImage(const FT_GlyphSlotRec& rendered, float outline) {
  const FT_Bitmap& bitmap = rendered.bitmap;
  const auto width = static_cast<int>(bitmap.width);
  const auto height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0) return std::nullopt;
  const int margin = static_cast<int>(std::ceil(outline)) + 1;
  GlyphImage image{Texture(width + 2 * margin, height + 2 * margin), rendered.bitmap_left - margin,
                   rendered.bitmap_top + margin};
  const std::span<uint8_t> bytes = image.pixels.bytes();
  for (size_t i = 0; i < bytes.size(); i += Texture::kBytesPerPixel) {
    bytes[i] = bytes[i + 1] = bytes[i + 2] = 255;
  }

  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) {
      const float coverage = CoverageAt(bitmap, x, row);
      if (coverage == 0.f) continue;
      const bool grows = outline > 0.f && (coverage < 1.f || IsOnEdge(bitmap, x, row));
      StampDisc(image.pixels, x + margin, row + margin, coverage, grows ? outline : 0.f);
    }
  }
  return image;
}

}  // namespace

// HarfBuzz measures and FreeType draws. The latter opens on first use: a run without pictures
// never needs it.
struct Font::Face {
  float ToEms(hb_position_t units) const {
    return static_cast<float>(units) /
           static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper.get())));
  }

  FT_Face Outlines() {
    if (library) return outlines.get();
    FT_Library madeLibrary = nullptr;
    if (FT_Init_FreeType(&madeLibrary) != 0) return nullptr;
    library.reset(madeLibrary);
    FT_Face madeFace = nullptr;
    if (FT_New_Memory_Face(madeLibrary, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &madeFace) == 0) {
      outlines.reset(madeFace);
    }
    return outlines.get();
  }

  float ShapePair(char32_t left, char32_t right) const {
    const std::unique_ptr<hb_buffer_t, ReleaseWith<hb_buffer_destroy>> buffer(hb_buffer_create());
    const uint32_t pair[] = {left, right};
    hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), kPairFeatures.data(), kPairFeatures.size());
    if (hb_buffer_get_length(buffer.get()) != 2) return 0.f;
    const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
    return ToEms(hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
                 hb_font_get_glyph_h_advance(shaper.get(), first));
  }

  std::string bytes;
  ShaperPtr shaper;
  LibraryPtr library;
  FacePtr outlines;
  std::unordered_map<uint64_t, float> kerning;
};

Font::Font(std::string name, std::string bytes)
    : name_(std::move(name)), face_(std::make_unique<Face>()) {
  face_->bytes = std::move(bytes);
  face_->shaper = OpenShaper(face_->bytes);
  hb_font_extents_t extents{};
  if (!face_->shaper || !hb_font_get_h_extents(face_->shaper.get(), &extents)) {
    throw std::runtime_error("font " + name_ + ": not an OpenType or TrueType file");
  }
  ascent_ = face_->ToEms(extents.ascender);
  descent_ = face_->ToEms(-extents.descender);
}

Font::~Font() = default;

FontRef Font::FromBytes(std::string name, std::string bytes) {
  return FontRef(new Font(std::move(name), std::move(bytes)));
}

Glyph Font::GlyphFor(char32_t character) const {
  hb_codepoint_t id = 0;
  hb_font_get_nominal_glyph(face_->shaper.get(), character, &id);
  return {id, face_->ToEms(hb_font_get_glyph_h_advance(face_->shaper.get(), id))};
}

float Font::Kerning(char32_t left, char32_t right) const {
  if (face_->kerning.size() >= kMaxCachedPairs) face_->kerning.clear();
  const auto [pair, isNew] = face_->kerning.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) pair->second = face_->ShapePair(left, right);
  return pair->second;
}

// Light hinting moves only horizontal edges onto the pixel grid: it sharpens without changing
// the widths that the layout counted on.
std::optional<GlyphImage> Font::Rasterize(uint32_t glyph, const GlyphStyle& style) const {
  FT_Face face = face_->Outlines();
  if (face == nullptr || FT_Set_Char_Size(face, 0, ToFixed(style.size), 72, 72) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return std::nullopt;
  }
  FT_Outline_Translate(&face->glyph->outline, ToFixed(style.shift), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
  return ToImage(*face->glyph, style.outline);
}

}  // namespace plinkora
