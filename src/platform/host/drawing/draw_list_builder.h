#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/host/drawing/atlas.h"
#include "platform/host/drawing/draw_list.h"
#include "platform/host/drawing/raster_scales.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mesh.h"

namespace plinkora {

// Turns the scene into a draw list. It needs no window and no graphics device.
//
// Sprites and glyphs are rasterised for the size at which they rest on screen, and moved onto the
// pixel grid so that they are shown texel for pixel; a tween only stretches them. All share one
// atlas, so only a mask or a large texture starts another batch.
class DrawListBuilder {
 public:
  // A list is valid until the next is built.
  const DrawList& BuildFrame() { return Build(false); }
  // For a screenshot: whatever is in motion is as sharp as if it had stopped there.
  const DrawList& BuildStill() { return Build(true); }
  // The next frame may be sharper than the last, even if nothing changes.
  bool unsettled() const { return scales_.unsettled(); }
  // Of the last list built, the wall time spent making pictures of sprites and glyphs.
  double rasterSeconds() const { return rasterSeconds_; }

 private:
  // How one graphic gets onto the screen.
  struct Pass {
    // Moves a point of the graphic to the nearest whole number of pixels from the anchor.
    Vec2 Snap(Vec2 point) const;
    // The map that puts the anchor on a corner of the pixel grid, if the graphic is at rest.
    Affine AnchoredToPixels() const;

    Affine toPixels;
    float pixelsPerUnit = 1.f;
    // Upright, and at the scale it is rasterised for.
    bool atRest = false;
    Vec2 anchor;
    float grey = 0.f;
    std::optional<PixelRect> clip;
  };
  // One of the copies in which glyphs are drawn: their shadow, their outline or themselves.
  struct GlyphLayer {
    Vec2 offset;
    float outline = 0.f;
    std::optional<Color> color;
  };

  const DrawList& Build(bool still);
  void FitAtlasToScreen();
  void Repack();
  void AddSceneRasterisingTogether();
  void AddScene();
  void AddGraphic(const PlacedGraphic& placed);
  void AddTriangles(const Mesh& mesh, const Rect& rect, Pass pass);
  void AddPart(const MeshPart& part, std::span<const Vertex> vertices, std::span<const int> indices,
               const Pass& pass, bool snap);
  void AddGlyphs(const Mesh& mesh, Pass pass);
  void AddGlyphLayer(const Mesh& mesh, const Pass& pass, const GlyphLayer& layer);
  Rect UvOf(const PixelRect& region) const;
  // Adds indices, counted from `base`, for the vertices that the caller appends next.
  void BeginTriangles(const TextureRef& texture, const Pass& pass, size_t vertexCount,
                      std::span<const int> indices, int base);

  Atlas atlas_;
  float atlasScale_ = 0.f;
  bool atlasIsCrowded_ = false;
  RasterScales scales_;
  Affine worldToPixels_;
  std::vector<PlacedGraphic> graphics_;
  DrawList list_;
  double rasterSeconds_ = 0.0;
};

}  // namespace plinkora
