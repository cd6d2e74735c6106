/*
 * Builds the mesh of a sprite or a plain rectangle in one of three ways: nine slices, a whole
 * quad, or a partial fill. PopulateMesh picks the area, then hands over to AddSliced or AddFilled,
 * which passes partial radial fills on to AddRadialFill. Setters go through Change, so a new value
 * marks the mesh dirty and an equal one costs nothing.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/io/asset_source.h"

namespace plinkora {
namespace {

// The largest scale at which `size` fits the area.
float ZoomToFit(Vec2 size, const Rect& area) {
  // A 100 by 50 sprite in a 200 by 200 area gives min(2, 4) = 2. Neither side of the size may be
  // zero.
  return std::min(area.width / size.x, area.height / size.y);
}

// Where the three slices of one axis begin and end, on screen and in the sprite.
struct SliceEdges {
  // The zoom shrinks the borders on screen but not in the sprite. With length 100, sprite length
  // 40, borders of 10 and zoom 1, the positions are 0, 10, 90, 100 and the uv values 0, 0.25,
  // 0.75, 1.
  SliceEdges(float start, float length, float spriteLength, float before, float after, float zoom)
      : position{start, start + before * zoom, start + length - after * zoom, start + length},
        uv{0.f, before / spriteLength, 1.f - after / spriteLength, 1.f} {}

  std::array<float, 4> position;
  std::array<float, 4> uv;
};

// In an area too small for them the borders shrink alike on both axes, so corners stay round.
void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, const Color& color) {
  const Insets& border = sprite.border();
  const Vec2 borders{border.left + border.right, border.bottom + border.top};
  // Never above 1, so borders do not grow with the area. Borders of 20 and 20 in a width of 30
  // give 0.75, which makes them 15 each and leaves no middle. An axis without borders sets no
  // limit, which also avoids a division by zero.
  const float zoom = std::min({1.f, borders.x > 0.f ? area.width / borders.x : 1.f,
                               borders.y > 0.f ? area.height / borders.y : 1.f});
  const SliceEdges x(area.x, area.width, sprite.size().x, border.left, border.right, zoom);
  const SliceEdges y(area.y, area.height, sprite.size().y, border.bottom, border.top, zoom);

  mesh.UseSprite(&sprite, zoom);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect slice = Rect::Between({x.position[column], y.position[row]},
                                       {x.position[column + 1], y.position[row + 1]});
      // Without a top or bottom border, for example, the outer rows have no height.
      if (slice.empty()) continue;
      mesh.AddQuad(slice, color,
                   Rect::Between({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}));
    }
  }
}

// A fan from the middle, through each corner that the sweep has passed.
void AddRadialFill(Mesh& mesh, const Rect& area, const Color& color, float amount) {
  const auto addVertex = [&](Vec2 uv) { mesh.AddVertex(area.min() + area.size() * uv, color, uv); };
  const auto addRimVertex = [&](float degrees) {
    const Vec2 ray{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
    // Stretches the ray to the edge of the unit square. At 45 degrees both parts are about 0.707,
    // so the factor is 0.707 and the vertex lands on the corner (1, 1).
    addVertex(Vec2::Both(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
  };

  const float sweep = amount * 360.f;
  addVertex(Vec2::Both(0.5f));
  addRimVertex(0.f);
  for (const float corner : {45.f, 135.f, 225.f, 315.f}) {
    // Strictly less, because the sweep's own end is added below and would otherwise repeat a
    // corner. An amount of 0.25 sweeps 90 degrees: middle, top, one corner and the right edge,
    // which make two triangles.
    if (corner < sweep) addRimVertex(corner);
  }
  addRimVertex(sweep);
  // Vertex 0 must be the middle, so the mesh has to be empty when the fan begins.
  for (int rim = 2; rim < mesh.vertexCount(); ++rim) mesh.AddTriangle(0, rim - 1, rim);
}

void AddFilled(Mesh& mesh, const Rect& area, const Color& color, FillMethod method, float amount) {
  if (amount <= 0.f) return;
  if (method == FillMethod::Radial && amount < 1.f) {
    AddRadialFill(mesh, area, color, amount);
    return;
  }
  // The same share cuts both the quad and the uv range, so the sprite is cropped and not squeezed.
  // A full radial fill also ends here, with a share of 1 on both axes.
  const Vec2 share = method == FillMethod::Vertical ? Vec2{1.f, amount} : Vec2{amount, 1.f};
  mesh.AddQuad(Rect::Between(area.min(), area.min() + area.size() * share), color,
               Rect::Between({}, share));
}

}  // namespace

void Image::SetSprite(SpriteRef sprite) {
  if (!Change(sprite_, std::move(sprite))) return;
  const RectLayout& layout = node().layout();
  // Only a node with no size of its own and no stretching anchors takes the sprite's size; a size
  // that was laid out is kept.
  if (layout.sizeDelta == Vec2() && layout.anchorMin == layout.anchorMax) SetNativeSize();
}

ImageType Image::type() const {
  const bool hasBorder = sprite_ && sprite_->border() != Insets();
  return type_.value_or(hasBorder ? ImageType::Sliced : ImageType::Simple);
}

void Image::SetType(ImageType type) { Change(type_, std::optional(type)); }

void Image::SetFillAmount(float amount) {
  // Written as a comparison so that NaN becomes 0, which std::clamp would let through.
  Change(fillAmount_, amount > 0.f ? std::min(amount, 1.f) : 0.f);
}

void Image::SetNativeSize() {
  if (sprite_) node().SetSize(sprite_->size());
}

void Image::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("sprite", sprite_);
  fields.Add("type", type_);
  fields.Add("fillMethod", fillMethod_);
  fields.Add("fillAmount", fillAmount_);
  fields.Add("preserveAspect", preserveAspect_);
}

Rect Image::DrawnArea() const {
  const Rect rect = node().rect();
  if (!preserveAspect_ || !sprite_) return rect;
  const Vec2 half = sprite_->size() * (ZoomToFit(sprite_->size(), rect) * 0.5f);
  return Rect::Between(rect.center() - half, rect.center() + half);
}

void Image::PopulateMesh(Mesh& mesh) {
  const Rect area = DrawnArea();
  if (area.empty()) return;
  if (sprite_ && type() == ImageType::Sliced) {
    AddSliced(mesh, *sprite_, area, color());
    return;
  }
  if (sprite_) mesh.UseSprite(sprite_.get(), ZoomToFit(sprite_->size(), area));
  // Fields can set fillAmount_ without the setter, so the upper limit is applied again; AddFilled
  // deals with values of zero or less.
  const float amount = type() == ImageType::Filled ? std::min(fillAmount_, 1.f) : 1.f;
  AddFilled(mesh, area, color(), fillMethod_, amount);
}

void RawImage::SetTexture(TextureRef texture) {
  // Textures are compared first, so setting the same one again creates no new sprite.
  if (texture != this->texture()) Change(sprite_, Sprite::FromTexture(std::move(texture)));
}

}  // namespace plinkora
