#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/screen.h"

namespace plinkora {

class Camera;
class Graphic;

// Graphics are drawn and hit only under a canvas. One with no canvas above it is a root: it fills
// the window and is ordered by its sorting order. A nested one takes its turn among its siblings,
// unless it overrides sorting; then it too is ordered by its own sorting order, for drawing and
// for hits alike. Equal orders keep the order of the scene.
class Canvas : public Component {
 public:
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool override);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  // A canvas with a camera is seen only while that camera shows its layer.
  void SetCamera(Camera* camera);
  bool IsVisible() const;
  // Window pixels to one unit of the root canvas.
  float ScaleFactor() const;

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  friend class CanvasScaler;

  const Canvas& Root() const;
  void FitToScreen();

  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  Handle<Camera> camera_;
};

// Beside a root canvas: scales it so that the reference size just fits, and expands it along the
// other axis. Without one the reference is 720x1280.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 size);

  void DeclareFields(Fields& fields) override;

 private:
  Vec2 referenceResolution_ = Screen::kDesignSize;
};

// Clips what lies under its node to the node's rectangle, for drawing and for hits.
class Mask : public Component {};

struct PlacedGraphic {
  Graphic* graphic = nullptr;
  Affine toWorld;
  // In world units.
  std::optional<Rect> clip;
  // World units to one unit of its root canvas.
  float canvasScale = 1.f;
  int sortingOrder = 0;
};

// Every visible graphic, back to front: the one order that drawing and hits share.
void CollectGraphics(std::vector<PlacedGraphic>& out);

}  // namespace plinkora
