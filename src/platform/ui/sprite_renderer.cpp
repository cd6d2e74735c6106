/*
 * Draws the sprite as one tinted quad centred on the node's origin, at a hundred pixels to the
 * unit: 200 by 100 pixels reach from (-1, -0.5) to (1, 0.5).
 */
#include "platform/ui/sprite_renderer.h"

#include "platform/io/asset_source.h"
#include "platform/scene/fields.h"

namespace plinkora {

void SpriteRenderer::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("sprite", sprite_);
  fields.Add("sortingOrder", sortingOrder_);
  fields.Add("sortingLayerName", sortingLayerName);
}

void SpriteRenderer::PopulateMesh(Mesh& mesh) {
  if (!sprite_) return;
  const Vec2 half = sprite_->size() * (kUnitsPerPixel / 2.f);
  mesh.AddQuad(Rect::Between(-half, half), color());
}

}  // namespace plinkora
