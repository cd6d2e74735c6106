/*
 * Draws a sliced sprite as three quads side by side, cut to the filled part of the width.
 * PopulateMesh fits the borders to the whole rectangle, CutSlices turns them into matching edges
 * in the bar and in the sprite, and a quad joins each pair of edges. The slices run the full
 * height, so only the left and right borders shape the result.
 */
#include "framework/ui/meshes/u_slice_bar_image.h"

#include <array>

namespace plinkora::framework {
namespace {

// Where the three slices begin and end, in the bar and in the sprite.
struct Slices {
  std::array<float, 4> x;
  std::array<float, 4> u;
};

Slices CutSlices(const Sprite& sprite, const Insets& border, float length) {
  const float spriteWidth = sprite.size().x;
  if (length < border.left + border.right) {
    // Too short for both ends, so each shows only its outer part.
    const float half = length / 2.f;
    // A length of 30 with borders of 20 gives two halves of 15 and a middle slice of no width.
    return {.x = {0.f, half, half, length},
            .u = {0.f, half / spriteWidth, 1.f - half / spriteWidth, 1.f}};
  }
  // The bar uses the fitted borders but the sprite its own, so an end that was shrunk still shows
  // its whole picture, squeezed.
  return {.x = {0.f, border.left, length - border.right, length},
          .u = {0.f, sprite.border().left / spriteWidth, 1.f - sprite.border().right / spriteWidth,
                1.f}};
}

void FitBorders(float& first, float& second, float size) {
  const float sum = first + second;
  // Borders of 30 and 10 in a size of 20 become 15 and 5, keeping their ratio.
  if (sum <= size || sum == 0.f) return;
  first *= size / sum;
  second *= size / sum;
}

}  // namespace

void USliceBarImage::AddQuad(Mesh& mesh, Vec2 min, Vec2 max, const Color& color, Vec2 uvMin,
                             Vec2 uvMax) {
  mesh.AddQuad(Rect::Between(min, max), color, Rect::Between(uvMin, uvMax));
}

Insets USliceBarImage::GetAdjustedBorders(Insets border, const Rect& rect) {
  FitBorders(border.left, border.right, rect.width);
  FitBorders(border.bottom, border.top, rect.height);
  return border;
}

void USliceBarImage::PopulateMesh(Mesh& mesh) {
  const Rect rect = node().rect();
  if (!sprite() || type() != ImageType::Sliced || rect.empty()) {
    Image::PopulateMesh(mesh);
    return;
  }
  const auto [x, u] =
      CutSlices(*sprite(), GetAdjustedBorders(sprite()->border(), rect), rect.width * fillAmount());
  for (size_t slice = 0; slice < 3; ++slice) {
    AddQuad(mesh, {rect.x + x[slice], rect.y}, {rect.x + x[slice + 1], rect.max().y}, color(),
            {u[slice], 0.f}, {u[slice + 1], 1.f});
  }
}

}  // namespace plinkora::framework
