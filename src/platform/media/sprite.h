#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/handle.h"
#include "platform/media/texture.h"

namespace plinkora {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

// A picture that graphics can show. Vector art is rasterised when it is first drawn, for the
// window's real size.
class Sprite : public Owner {
 public:
  // The root element's width and height give the size in canvas units, its optional
  // data-border="left bottom right top" the nine-slice border, and its optional
  // data-raster-scale the share of the shown size at which it is rasterised. Throws
  // std::runtime_error naming the sprite when they are missing or absurd.
  static SpriteRef FromSvg(std::string name, std::string svg);
  // The whole texture, one canvas unit to a pixel.
  static SpriteRef FromTexture(TextureRef texture, std::string name = {});

  // The resource path it was loaded from.
  const std::string& name() const { return name_; }
  Vec2 size() const { return size_; }
  const Insets& border() const { return border_; }
  // Below 1 for soft art such as a glow, which has no detail that a smaller picture, stretched
  // over the same area, would lose.
  float rasterScale() const { return rasterScale_; }
  // Null for vector art.
  const TextureRef& texture() const { return texture_; }

  // Vector art, stretched to exactly this many pixels. Null when it cannot be drawn.
  TextureRef Rasterize(int width, int height) const;

 private:
  Sprite() = default;

  std::string name_;
  Vec2 size_;
  Insets border_;
  float rasterScale_ = 1.f;
  TextureRef texture_;
  // The file from the root's attributes on, less those that set its size.
  std::string svgBody_;
};

}  // namespace plinkora
