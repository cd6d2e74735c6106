#pragma once

#include "platform/media/sprite.h"
#include "platform/ui/graphic.h"

namespace plinkora {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

// A sprite, or with none a plain rectangle.
class Image : public Graphic {
 public:
  const SpriteRef& sprite() const;
  void SetSprite(SpriteRef sprite);
  // Unless set, sliced for a sprite with a border and simple for any other.
  ImageType type() const;
  void SetType(ImageType type);
  // Clamped to 0..1. A filled image shows that share from the left, from the bottom, or clockwise
  // from the top.
  float fillAmount() const;
  void SetFillAmount(float amount);
  void SetFillMethod(FillMethod method);
  // Gives the node the sprite's size.
  void SetNativeSize();
};

// A whole texture, such as a video frame.
class RawImage : public Graphic {
 public:
  TextureRef texture() const;
  void SetTexture(TextureRef texture);
};

}  // namespace plinkora
