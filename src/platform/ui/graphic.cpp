/*
 * Keeps the look and hit area of a graphic together with a cached mesh, which mesh() rebuilds on
 * demand through PopulateMesh after a setter has marked it dirty or the node's rectangle has
 * changed.
 */
#include "platform/ui/graphic.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace plinkora {

void Graphic::SetColor(const Color& color) { Change(color_, color); }

void Graphic::SetGrey(float grey) { Change(grey_, std::clamp(grey, 0.f, 1.f)); }

bool Graphic::HitTest(Vec2 localPoint) const {
  const Rect rect = node().rect();
  return Rect::Between(rect.min() - Vec2{hitPadding_.left, hitPadding_.bottom},
                       rect.max() + Vec2{hitPadding_.right, hitPadding_.top})
      .Contains(localPoint);
}

const Mesh& Graphic::mesh() {
  const Rect rect = node().rect();
  // Comparing rectangles catches a resize, which does not set the dirty flag itself.
  if (meshDirty_ || rect != meshRect_) {
    meshDirty_ = false;
    meshRect_ = rect;
    mesh_.Reset(MainSprite());
    PopulateMesh(mesh_);
  }
  return mesh_;
}

void Graphic::MarkMeshDirty() {
  meshDirty_ = true;
  // While inactive only the flag is kept, and the mesh is rebuilt when next asked for.
  if (activeAndEnabled()) node().MarkChanged();
}

void Graphic::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("color", color_);
  fields.Add("grey", grey_);
  fields.Add("raycastTarget", raycastTarget_);
  fields.Add("hitPadding", hitPadding_);
}

void Graphic::PopulateMesh(Mesh& mesh) { mesh.AddQuad(node().rect(), color_); }

}  // namespace plinkora
