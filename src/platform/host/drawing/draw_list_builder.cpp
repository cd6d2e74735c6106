/*
 * Turns the scene's graphics into one frame's vertices, indices and batches. Build fits the atlas
 * to the screen, collects the graphics once, and may then add the whole scene several times: after
 * new sprites have been rasterised, and again whenever the atlas is replaced, since vertices hold
 * shares of its size. A graphic in view gets a Pass, which its triangles and its glyphs copy and
 * anchor separately. Regions come from the atlas, and BeginTriangles joins neighbours that share a
 * texture and a clip. The atlas's size and uploads are taken last, so that they belong to the
 * atlas that the vertices refer to.
 */
#include "platform/host/drawing/draw_list_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/host/drawing/pixels.h"
#include "platform/scene/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/screen.h"

namespace plinkora {
namespace {

constexpr PixelSize kAtlasSizes[] = {{2048, 1024}, {2048, 2048}, {2048, 4096}, {4096, 4096}};
// At a screen scale of 1, room for what the busiest screens show, with as much again to spare:
// 8 MB, which the software renderer keeps in the process. In a whole game the atlas fills and is
// started afresh some fifteen times, each costing a frame of rasterising.
constexpr float kUsualAtlasPixels = 2.0e6f;
// Repacking an atlas that one frame fills further than this would soon be needed again.
constexpr float kCrowdedShare = 0.6f;

// A texture with a longer side is drawn as it is, unless it must be greyed out.
constexpr float kMaxAtlasTextureSide = 256.f;
constexpr float kMaxGreyTextureSide = 1024.f;
// Enlarged sprites are glows and gradients: beyond this size more pixels add only cost.
constexpr float kMaxEnlargedSide = 384.f;

constexpr float kMaxGlyphPixels = 600.f;
// Small glyphs come in four versions, a quarter of a pixel apart, to keep their spacing even.
constexpr float kMaxShiftedGlyphPixels = 36.f;
constexpr float kGlyphShifts = 4.f;

// Two triangles along the diagonal from corner 0 to corner 2; AddGlyphLayer must push its four
// corners in the order round the quad.
constexpr int kQuadIndices[] = {0, 1, 2, 2, 3, 0};

// Pixels run down, hence the negative y. Only the axes are compared, so a graphic that merely
// slides still counts as at rest. Within this tolerance, 1000 units drift by at most a tenth of a
// pixel.
bool IsUnturnedAtScale(const Affine& toPixels, float scale) {
  const Vec2 x = toPixels.xAxis - Vec2{scale, 0.f};
  const Vec2 y = toPixels.yAxis - Vec2{0.f, -scale};
  return std::abs(x.x) + std::abs(x.y) + std::abs(y.x) + std::abs(y.y) < 1e-4f;
}

// Needs at least one vertex, which AddGraphic checks first.
Rect BoundsOf(const Mesh& mesh) {
  Vec2 min = mesh.vertices().front().position;
  Vec2 max = min;
  for (const Vertex& vertex : mesh.vertices()) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }
  // Ink may reach a little beyond a glyph's cell.
  const GlyphEffects& effects = mesh.glyphEffects();
  // An outlined shadow reaches by both together: an outline of 2 and a shadow of (3, 4) add 2 + 5
  // = 7 on every side.
  const Vec2 reach = Vec2::Both(effects.outline + effects.shadow.Length());
  return Rect::Between(min - reach, max + reach);
}

// False too for an area whose numbers have run wild.
bool Overlaps(const Rect& area, const Rect& visible) {
  // One infinite or NaN term is enough to make the sum so, which saves four tests.
  return std::isfinite(area.x + area.y + area.width + area.height) && !area.empty() &&
         !visible.empty() && !area.Intersection(visible).empty();
}

// Rounds the edges and not the width, so that adjoining areas still meet: from 0.4 to 10.6 becomes
// 0 to 11, 11 wide, though the width of 10.2 alone would round to 10.
PixelRect ToPixelRect(const Rect& area) {
  const int x = RoundToInt(area.x);
  const int y = RoundToInt(area.y);
  return {x, y, RoundToInt(area.max().x) - x, RoundToInt(area.max().y) - y};
}

std::array<uint8_t, 4> ToBytes(const Color& color, float grey) {
  const Color shown = grey > 0.f ? GreyedOut(color, grey) : color;
  return {ToByte(shown.r), ToByte(shown.g), ToByte(shown.b), ToByte(shown.a)};
}

float LongestSide(const Sprite& sprite) { return std::max(sprite.size().x, sprite.size().y); }

// Vector art has no texture to bind and must go through the atlas. So must a greyed texture of up
// to 1024, because the atlas greys a copy of the pixels, while one drawn alone has only its vertex
// colours greyed.
bool IsDrawnAlone(const Sprite& sprite, float grey) {
  return sprite.texture() &&
         LongestSide(sprite) > (grey > 0.f ? kMaxGreyTextureSide : kMaxAtlasTextureSide);
}

// Small sprites may be enlarged up to 384 pixels, large ones only up to the screen's scale. At a
// screen scale of 1, a sprite 100 units long is held to a zoom of 3.84, and one of 1000 units to
// 1.
float RasterZoom(const MeshPart& part, float pixelsPerUnit, float screenScale) {
  const float limit = std::max(screenScale, kMaxEnlargedSide / LongestSide(*part.sprite));
  return std::min(pixelsPerUnit * std::clamp(part.zoom, 1.f / 16.f, 4.f), limit);
}

}  // namespace

// The result is in the mesh's units. It falls on a whole pixel only if the anchor does, which
// AnchoredToPixels sees to for a graphic at rest.
Vec2 DrawListBuilder::Pass::Snap(Vec2 point) const {
  const Vec2 pixels = (point - anchor) * pixelsPerUnit;
  return anchor + Vec2{RoundToPixel(pixels.x), RoundToPixel(pixels.y)} / pixelsPerUnit;
}

Affine DrawListBuilder::Pass::AnchoredToPixels() const {
  if (!atRest) return toPixels;
  const Vec2 exact = toPixels.Apply(anchor);
  const Vec2 nudge = Vec2{RoundToPixel(exact.x), RoundToPixel(exact.y)} - exact;
  return {toPixels.xAxis, toPixels.yAxis, toPixels.origin + nudge};
}

const DrawList& DrawListBuilder::Build(bool still) {
  const Screen& screen = Screen::Instance();
  list_.size = {screen.width(), screen.height()};
  // The world's origin is the middle of the screen: on 800 by 600 at a scale of 2, the point (10,
  // 20) lands at (420, 260).
  worldToPixels_ = {{screen.scale(), 0.f}, {0.f, -screen.scale()}, screen.size() * 0.5f};
  FitAtlasToScreen();

  scales_.BeginFrame(still);
  CollectGraphics(graphics_);
  rasterSeconds_ = 0.0;
  AddSceneRasterisingTogether();
  if (atlas_.overflowed()) Repack();
  rasterSeconds_ += atlas_.TakeRasterSeconds();
  // The rasters point at sprites without owning them, so they are not kept beyond the frame.
  atlas_.ForgetRasters();
  list_.atlasSize = atlas_.size();
  list_.uploads = atlas_.TakeUploads();
  return list_;
}

void DrawListBuilder::FitAtlasToScreen() {
  const float scale = Screen::Instance().scale();
  if (scale == atlasScale_) return;
  atlasScale_ = scale;
  const auto isRoomy = [scale](PixelSize size) {
    return static_cast<float>(size.width * size.height) >= kUsualAtlasPixels * scale * scale;
  };
  // The search leaves out the last size, so that it is the answer when none is roomy. A scale of 1
  // needs 2.0 million pixels and gets 2048 by 1024; 1.5 needs 4.5 million, just too many for 2048
  // by 2048, and gets 2048 by 4096.
  atlas_ = Atlas(*std::find_if(std::begin(kAtlasSizes), std::end(kAtlasSizes) - 1, isRoomy));
  atlasIsCrowded_ = false;
}

// Starts the atlas afresh with only what this frame shows, in a larger size if need be.
void DrawListBuilder::Repack() {
  const PixelSize* size = std::ranges::find(kAtlasSizes, atlas_.size());
  const PixelSize* largest = std::end(kAtlasSizes) - 1;
  do {
    // An atlas that was not crowded is first retried at its own size, as pictures from earlier
    // frames may have filled it. If this frame alone overflows it, the flag is set and the next
    // round goes one size up.
    if (atlasIsCrowded_ && size != largest) ++size;
    // The old atlas's count must be taken before the atlas is replaced, or it would be lost.
    rasterSeconds_ += atlas_.TakeRasterSeconds();
    atlas_ = Atlas(*size);
    AddSceneRasterisingTogether();
    atlasIsCrowded_ = atlas_.overflowed() || atlas_.UsedShare() > kCrowdedShare;
  } while (atlas_.overflowed() && size != largest);
  if (atlas_.overflowed()) Log::Warning("the frame shows more than the atlas can hold");
}

// The first pass notes the sprites that are new at their size; once they have been rasterised
// together, the second finds them all.
void DrawListBuilder::AddSceneRasterisingTogether() {
  atlas_.SetDeferring(true);
  AddScene();
  atlas_.SetDeferring(false);
  // When nothing was noted, the list from the first pass is already whole and stands.
  if (atlas_.RasteriseNoted()) AddScene();
}

void DrawListBuilder::AddScene() {
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  for (const PlacedGraphic& placed : graphics_) {
    Guarded("a graphic", [&] { AddGraphic(placed); });
  }
}

void DrawListBuilder::AddGraphic(const PlacedGraphic& placed) {
  if (placed.graphic->color().a <= 0.f || (placed.clip && placed.clip->empty())) return;
  const Mesh& mesh = placed.graphic->mesh();
  if (mesh.vertices().empty()) return;

  const Affine toPixels = worldToPixels_ * placed.toWorld;
  Rect visible = Rect::Between({}, worldToPixels_.origin * 2.f);
  if (placed.clip) visible = visible.Intersection(worldToPixels_.Bounds(*placed.clip));
  if (!Overlaps(toPixels.Bounds(BoundsOf(mesh)), visible)) return;

  // Dividing by the canvas's scale leaves the graphic's own: an axis 3 long on a canvas of scale 2
  // gives 1.5. Where scales_ answers with another scale than the one shown, the pass is not at
  // rest and its quads are not snapped.
  const float shownScale =
      std::max(placed.toWorld.xAxis.Length(), placed.toWorld.yAxis.Length()) / placed.canvasScale;
  const float pixelsPerUnit =
      atlasScale_ * placed.canvasScale * scales_.For(*placed.graphic, shownScale);
  const Pass pass{.toPixels = toPixels,
                  .pixelsPerUnit = pixelsPerUnit,
                  .atRest = IsUnturnedAtScale(toPixels, pixelsPerUnit),
                  .grey = std::clamp(placed.graphic->grey(), 0.f, 1.f),
                  .clip = placed.clip ? std::optional(ToPixelRect(visible)) : std::nullopt};
  if (!mesh.indices().empty()) AddTriangles(mesh, placed.graphic->node().rect(), pass);
  if (!mesh.glyphs().empty()) AddGlyphs(mesh, pass);
}

void DrawListBuilder::AddTriangles(const Mesh& mesh, const Rect& rect, Pass pass) {
  // Free shapes hang on the node's corner, so that a radial fill covers its track exactly.
  pass.anchor = mesh.onlyQuads() ? mesh.vertices().front().position : rect.min();
  pass.toPixels = pass.AnchoredToPixels();
  const std::vector<MeshPart>& parts = mesh.parts();
  for (size_t i = 0; i < parts.size(); ++i) {
    std::span<const Vertex> vertices = mesh.vertices();
    std::span<const int> indices = mesh.indices();
    // Both starts count from the mesh's beginning, so the end is cut off before the front. With
    // parts starting at vertices 0, 4 and 12, the middle one takes the first 12 and drops 4,
    // leaving 8.
    if (i + 1 < parts.size()) {
      vertices = vertices.first(parts[i + 1].firstVertex);
      indices = indices.first(parts[i + 1].firstIndex);
    }
    AddPart(parts[i], vertices.subspan(parts[i].firstVertex), indices.subspan(parts[i].firstIndex),
            pass, pass.atRest && mesh.onlyQuads());
  }
}

void DrawListBuilder::AddPart(const MeshPart& part, std::span<const Vertex> vertices,
                              std::span<const int> indices, const Pass& pass, bool snap) {
  if (indices.empty()) return;
  const bool alone = part.sprite != nullptr && IsDrawnAlone(*part.sprite, pass.grey);
  Rect uv = alone ? Rect{0.f, 0.f, 1.f, 1.f} : UvOf(atlas_.white());
  if (part.sprite != nullptr && !alone) {
    uv = UvOf(atlas_.RegionOf(*part.sprite, RasterZoom(part, pass.pixelsPerUnit, atlasScale_),
                              RoundToInt(pass.grey * Atlas::kGreySteps)));
    // The region is empty when the sprite was deferred, found no room or cannot be drawn. Leaving
    // before BeginTriangles keeps its counts true.
    if (uv.empty()) return;
  }

  BeginTriangles(alone ? part.sprite->texture() : nullptr, pass, vertices.size(), indices,
                 part.firstVertex);
  for (const Vertex& vertex : vertices) {
    // Mesh uv runs up and texture rows run down, so v is turned over. Clamping keeps a vertex from
    // reaching into another picture of the atlas.
    const Vec2 share{std::clamp(vertex.uv.x, 0.f, 1.f), 1.f - std::clamp(vertex.uv.y, 0.f, 1.f)};
    list_.vertices.push_back(
        {pass.toPixels.Apply(snap ? pass.Snap(vertex.position) : vertex.position),
         ToBytes(vertex.color, pass.grey), uv.min() + uv.size() * share});
  }
}

// Each layer is drawn for all glyphs before the next, or an outline would cover its neighbour.
void DrawListBuilder::AddGlyphs(const Mesh& mesh, Pass pass) {
  // The whole text hangs on its first pen position, so the glyphs settle on the pixel grid
  // together.
  const MeshGlyph& first = mesh.glyphs().front();
  pass.anchor = mesh.vertices().at(first.vertex).position + first.penOffset;
  pass.toPixels = pass.AnchoredToPixels();
  const GlyphEffects& effects = mesh.glyphEffects();
  if (effects.shadow != Vec2()) {
    AddGlyphLayer(mesh, pass, {effects.shadow, effects.outline, effects.shadowColor});
  }
  if (effects.outline > 0.f) AddGlyphLayer(mesh, pass, {{}, effects.outline, effects.outlineColor});
  AddGlyphLayer(mesh, pass, {});
}

void DrawListBuilder::AddGlyphLayer(const Mesh& mesh, const Pass& pass, const GlyphLayer& layer) {
  const Vec2 origin = pass.Snap(pass.anchor + layer.offset);
  for (const MeshGlyph& glyph : mesh.glyphs()) {
    const Vertex& vertex = mesh.vertices().at(glyph.vertex);
    // A glyph too large to rasterise in full is stretched: size 200 at 4 pixels a unit would need
    // 800, so zoom drops to 3 for a picture of 600. Dividing by the same zoom below restores its
    // place and size.
    const float zoom = std::min(pass.pixelsPerUnit, kMaxGlyphPixels / (glyph.size + layer.outline));
    const float shifts = glyph.size * zoom <= kMaxShiftedGlyphPixels ? kGlyphShifts : 1.f;
    const Vec2 exactPen = (vertex.position + glyph.penOffset - pass.anchor) * zoom;
    const float x = RoundToPixel(exactPen.x * shifts) / shifts;
    // Rounding down keeps the shift from 0 to 0.75, even left of the anchor: 10.3 becomes pen 10
    // and shift 0.25, while -0.3 becomes pen -1 and shift 0.75.
    const Vec2 pen{std::floor(x), RoundToPixel(exactPen.y)};
    const AtlasGlyph& image =
        atlas_.GlyphOf(*glyph.font, glyph.id, {glyph.size * zoom, layer.outline * zoom, x - pen.x});
    if (image.region.width == 0) continue;

    const Vec2 size{static_cast<float>(image.region.width),
                    -static_cast<float>(image.region.height)};
    const Rect uv = UvOf(image.region);
    // A shadow or outline takes the glyph's alpha, so it fades along with the text.
    const auto color = ToBytes(
        layer.color ? *layer.color * kWhite.WithAlpha(vertex.color.a) : vertex.color, pass.grey);
    BeginTriangles(nullptr, pass, 4, kQuadIndices, 0);
    for (const Vec2 corner : {Vec2{0.f, 0.f}, Vec2{1.f, 0.f}, Vec2{1.f, 1.f}, Vec2{0.f, 1.f}}) {
      const Vec2 point = origin + (pen + image.bearing + size * corner) / zoom;
      list_.vertices.push_back({pass.toPixels.Apply(point), color, uv.min() + uv.size() * corner});
    }
  }
}

Rect DrawListBuilder::UvOf(const PixelRect& region) const {
  const auto share = [](int pixels, int whole) {
    return static_cast<float>(pixels) / static_cast<float>(whole);
  };
  const auto [width, height] = atlas_.size();
  return {share(region.x, width), share(region.y, height), share(region.width, width),
          share(region.height, height)};
}

// Call this before pushing the vertices, then push exactly vertexCount of them: the batch's start
// is read from the list's length, and later indices build on the count.
void DrawListBuilder::BeginTriangles(const TextureRef& texture, const Pass& pass,
                                     size_t vertexCount, std::span<const int> indices, int base) {
  std::vector<DrawBatch>& batches = list_.batches;
  // Only the last batch may be joined, since joining an earlier one would change what is painted
  // over what.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != pass.clip) {
    batches.push_back({.texture = texture,
                       .clip = pass.clip,
                       .firstVertex = static_cast<int>(list_.vertices.size()),
                       .firstIndex = static_cast<int>(list_.indices.size())});
  }
  DrawBatch& batch = batches.back();
  // `base` is what the indices already count from: with 8 vertices in the batch and a base of 4,
  // index 5 becomes 9.
  for (const int index : indices) list_.indices.push_back(batch.vertexCount + index - base);
  batch.vertexCount += static_cast<int>(vertexCount);
  batch.indexCount += static_cast<int>(indices.size());
}

}  // namespace plinkora
