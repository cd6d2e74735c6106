/*
 * Rasterises a draw list on the CPU, triangle by triangle, into a fresh opaque picture. Paint
 * applies the uploads to an atlas that it keeps between lists, then resolves each batch's indices
 * into corners and hands them to Fill. Fill walks the pixel rows between the triangle's edges,
 * samples the texture, tints it and blends it over what is already there, so the order of the
 * batches decides what covers what.
 */
#include "platform/host/drawing/software_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

namespace plinkora {
namespace {

using Triangle = std::array<DrawVertex, 3>;

// The first pixel whose centre lies at or after `edge`, kept within a range of pixels.
int FirstPixelFrom(float edge, int start, int count) {
  // An edge at 2.5 gives pixel 2, whose centre it touches, and one at 2.6 gives pixel 3. Used for
  // both the start and the exclusive end of a span, this makes a span from 2.5 to 4.5 cover pixels
  // 2 and 3, and leaves 4 to the neighbour.
  return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), static_cast<float>(start),
                                     static_cast<float>(start + count)));
}

float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// The weights are those of the second and the third colour; the first has the rest.
Color Blend(const std::array<Color, 3>& colors, Vec2 weights) {
  // The mean of two mixes saves a three-way sum. Weights of 0.25 and 0.5 give half first and half
  // second colour, then the third colour alone; their mean is 0.25, 0.25 and 0.5.
  return Lerp(Lerp(colors[0], colors[1], weights.x * 2.f),
              Lerp(colors[0], colors[2], weights.y * 2.f), 0.5f);
}

Color ColorOf(const DrawVertex& vertex) {
  return Color::FromBytes(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]);
}

// A pixel belongs to the triangle that holds its centre, so two that share an edge never both
// paint it.
void Fill(Triangle corners, const Texture& texture, const PixelRect& clip, Texture& target) {
  std::ranges::sort(corners, {}, [](const DrawVertex& each) { return each.position.y; });
  const auto& [a, b, c] = corners;
  // Maps the weights (0, 0), (1, 0) and (0, 1) to a, b and c. Its determinant is twice the signed
  // area, so a sliver with next to none is skipped before the inverse would divide by it.
  const Affine fromWeights{b.position - a.position, c.position - a.position, a.position};
  if (std::abs(fromWeights.Determinant()) < 1e-3f) return;
  const Affine toWeights = fromWeights.Inverse();
  const Affine toUv = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * toWeights;
  const bool oneColor = a.color == b.color && a.color == c.color;
  const std::array colors{ColorOf(a), ColorOf(b), ColorOf(c)};

  const int endRow = FirstPixelFrom(c.position.y, clip.y, clip.height);
  for (int row = FirstPixelFrom(a.position.y, clip.y, clip.height); row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float longEdge = EdgeAt(a.position, c.position, y);
    // With the corners sorted by y, a–c spans every row and the other side changes edge at b.
    // EdgeAt never divides by zero: a row centre lies at or after a and before c, so a level edge
    // is not the one chosen.
    const float shortEdge =
        y < b.position.y ? EdgeAt(a.position, b.position, y) : EdgeAt(b.position, c.position, y);
    // The middle corner may lie on either side of the long edge, so left and right are settled for
    // each row.
    const int end = FirstPixelFrom(std::max(longEdge, shortEdge), clip.x, clip.width);
    for (int x = FirstPixelFrom(std::min(longEdge, shortEdge), clip.x, clip.width); x < end; ++x) {
      const Vec2 centre{static_cast<float>(x) + 0.5f, y};
      const Vec2 uv = toUv.Apply(centre);
      const Color tint = oneColor ? colors[0] : Blend(colors, toWeights.Apply(centre));
      // Rows and v count downwards in the list but upwards in Sample and SetPixel, so both are
      // turned over.
      const Color paint = texture.Sample(uv.x, 1.f - uv.y) * tint;
      const int up = target.height() - 1 - row;
      target.SetPixel(x, up, Lerp(target.GetPixel(x, up), paint, paint.a).WithAlpha(1.f));
    }
  }
}

}  // namespace

TextureRef SoftwarePainter::Paint(const DrawList& list) {
  UpdateAtlas(list);
  auto picture = std::make_shared<Texture>(list.size.width, list.size.height);
  const std::span<uint8_t> bytes = picture->bytes();
  for (size_t alpha = 3; alpha < bytes.size(); alpha += Texture::kBytesPerPixel) bytes[alpha] = 255;

  for (const DrawBatch& batch : list.batches) {
    const PixelRect clip = batch.clip.value_or(PixelRect{0, 0, list.size.width, list.size.height});
    // Indices count from the batch's first vertex, as they do in SdlPainter.
    const auto corner = [&](int index) {
      return list.vertices[batch.firstVertex + list.indices[batch.firstIndex + index]];
    };
    for (int i = 0; i < batch.indexCount; i += 3) {
      Fill({corner(i), corner(i + 1), corner(i + 2)}, batch.texture ? *batch.texture : *atlas_,
           clip, *picture);
    }
  }
  return picture;
}

void SoftwarePainter::UpdateAtlas(const DrawList& list) {
  // Replacing the atlas loses its contents; at an unchanged size, earlier uploads remain and only
  // the new regions are overwritten.
  if (!atlas_ || PixelSize{atlas_->width(), atlas_->height()} != list.atlasSize) {
    atlas_.emplace(list.atlasSize.width, list.atlasSize.height);
  }
  for (const auto& [x, y, pixels] : list.uploads) {
    for (int row = 0; row < pixels.height(); ++row) {
      std::memcpy(&atlas_->bytes()[(y + row) * atlas_->pitch() + x * Texture::kBytesPerPixel],
                  &pixels.bytes()[static_cast<size_t>(row) * pixels.pitch()], pixels.pitch());
    }
  }
}

}  // namespace plinkora
