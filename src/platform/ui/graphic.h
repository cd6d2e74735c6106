#pragma once

#include <optional>
#include <utility>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/ui/mesh.h"

namespace plinkora {

// Something drawn in a node's rectangle, which the pointer can hit.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  // 0 is full colour and 1 is grey.
  float grey() const { return grey_; }
  void SetGrey(float grey);

  // Off by default, so that decoration never swallows a tap; controls switch it on.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Whether a point in the node's own space hits: inside the rectangle, widened by "hitPadding".
  virtual bool HitTest(Vec2 localPoint) const;

  // The size that layouts give it when they may choose.
  virtual Vec2 PreferredSize() const { return {}; }

  // A graphic with a sorting order of its own needs no canvas, and is ordered like one.
  virtual std::optional<int> OwnSortingOrder() const { return std::nullopt; }

  // Rebuilt here when it is dirty or the rectangle has changed.
  const Mesh& mesh();
  void MarkMeshDirty();

  void DeclareFields(Fields& fields) override;

 protected:
  // Fills a cleared mesh. The default is the rectangle in the graphic's colour.
  virtual void PopulateMesh(Mesh& mesh);
  // What the mesh shows unless it names another sprite; null is a plain colour.
  virtual const Sprite* MainSprite() const { return nullptr; }

  // For setters: stores a value that the mesh depends on, and tells whether it was a new one.
  template <class T>
  bool Change(T& member, T value) {
    if (member == value) return false;
    member = std::move(value);
    MarkMeshDirty();
    return true;
  }

 private:
  Color color_;
  float grey_ = 0.f;
  bool raycastTarget_ = false;
  Insets hitPadding_;
  Mesh mesh_;
  Rect meshRect_;
  bool meshDirty_ = true;
};

// Catches the pointer and draws nothing.
class HitArea : public Graphic {
 public:
  HitArea() { SetRaycastTarget(true); }

 protected:
  void PopulateMesh(Mesh& /*mesh*/) override {}
};

}  // namespace plinkora
