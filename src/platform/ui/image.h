#pragma once

#include <array>
#include <optional>

#include "platform/media/sprite.h"
#include "platform/scene/fields.h"
#include "platform/ui/graphic.h"

namespace plinkora {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

constexpr auto EnumNames(ImageType /*type*/) {
  return std::array{EnumName{"simple", ImageType::Simple}, EnumName{"sliced", ImageType::Sliced},
                    EnumName{"filled", ImageType::Filled}};
}

constexpr auto EnumNames(FillMethod /*method*/) {
  return std::array{EnumName{"horizontal", FillMethod::Horizontal},
                    EnumName{"vertical", FillMethod::Vertical},
                    EnumName{"radial", FillMethod::Radial}};
}

// A sprite, or with none a plain rectangle.
class Image : public Graphic {
 public:
  const SpriteRef& sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite);
  // Unless set, sliced for a sprite with a border and simple for any other.
  ImageType type() const;
  void SetType(ImageType type);
  // Clamped to 0..1. A filled image shows that share from the left, from the bottom, or clockwise
  // from the top.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Gives the node the sprite's size.
  void SetNativeSize();

  Vec2 PreferredSize() const override { return sprite_ ? sprite_->size() : Vec2(); }
  void DeclareFields(Fields& fields) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;
  const Sprite* MainSprite() const override { return sprite_.get(); }

 private:
  Rect DrawnArea() const;

  SpriteRef sprite_;
  std::optional<ImageType> type_;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1.f;
  bool preserveAspect_ = false;
};

// A whole texture, such as a video frame.
class RawImage : public Graphic {
 public:
  TextureRef texture() const { return sprite_ ? sprite_->texture() : nullptr; }
  void SetTexture(TextureRef texture);

  Vec2 PreferredSize() const override { return sprite_ ? sprite_->size() : Vec2(); }

 protected:
  const Sprite* MainSprite() const override { return sprite_.get(); }

 private:
  SpriteRef sprite_;
};

}  // namespace plinkora
