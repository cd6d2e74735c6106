#pragma once

#include <string>
#include <utility>

#include "platform/media/sprite.h"
#include "platform/ui/graphic.h"

namespace plinkora {

// A sprite of the scene rather than of the UI: centred on its node, with no rectangle or canvas.
class SpriteRenderer : public Graphic {
 public:
  static constexpr float kUnitsPerPixel = 0.01f;

  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { Change(sprite_, std::move(sprite)); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { Change(sortingOrder_, order); }

  std::optional<int> OwnSortingOrder() const override { return sortingOrder_; }
  void DeclareFields(Fields& fields) override;

  // Names a group of sprites for the code that makes them; only the order decides the picture.
  std::string sortingLayerName = "Default";

 protected:
  void PopulateMesh(Mesh& mesh) override;
  const Sprite* MainSprite() const override { return sprite_.get(); }

 private:
  SpriteRef sprite_;
  int sortingOrder_ = 0;
};

}  // namespace plinkora
