#include "platform/media/font.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "platform/media/sdl_handles.h"

namespace plinkora {
namespace {

using LibraryPtr = std::unique_ptr<FT_LibraryRec_, ReleaseWith<FT_Done_FreeType>>;
using FacePtr = std::unique_ptr<FT_FaceRec_, ReleaseWith<FT_Done_Face>>;
using GlyphPtr = std::unique_ptr<FT_GlyphRec_, ReleaseWith<FT_Done_Glyph>>;
using StrokerPtr = std::unique_ptr<FT_StrokerRec_, ReleaseWith<FT_Stroker_Done>>;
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

// FreeType's conversions replace the glyph when they succeed and leave it alone when they fail.
template <class Convert>
bool Replace(GlyphPtr& glyph, Convert convert) {
  FT_Glyph converted = glyph.get();
  if (convert(&converted) != 0) return false;
  if (converted != glyph.get()) glyph.reset(converted);
  return true;
}

bool Fatten(GlyphPtr& glyph, float pixels) {
  FT_Stroker made = nullptr;
  if (FT_Stroker_New(glyph->library, &made) != 0) return false;
  const StrokerPtr stroker(made);
  FT_Stroker_Set(made, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  return Replace(glyph, [made](FT_Glyph* out) { return FT_Glyph_StrokeBorder(out, made, 0, 0); });
}

// A clear pixel all around keeps the edges smooth when the glyph is turned or stretched.
std::optional<GlyphImage> ToImage(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& bitmap = rendered.bitmap;
  const auto width = static_cast<int>(bitmap.width);
  const auto height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0) return std::nullopt;
  GlyphImage image{Texture(width + 2, height + 2), rendered.left - 1, rendered.top + 1};
  for (int row = 0; row < height; ++row) {
    const uint8_t* coverage = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      image.pixels.SetPixel(x + 1, height - row, Color::FromBytes(255, 255, 255, coverage[x]));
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
  FT_Glyph loaded = nullptr;
  if (FT_Get_Glyph(face->glyph, &loaded) != 0) return std::nullopt;

  GlyphPtr shape(loaded);
  if (style.outline > 0.f && !Fatten(shape, style.outline)) return std::nullopt;
  const auto render = [](FT_Glyph* out) {
    return FT_Glyph_To_Bitmap(out, FT_RENDER_MODE_NORMAL, nullptr, 0);
  };
  if (!Replace(shape, render)) return std::nullopt;
  return ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

}  // namespace plinkora
