#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/media/texture.h"

namespace plinkora {

// Unlike the rest of the engine, a draw list counts as graphics hardware does: in pixels from the
// top left corner, with y running down.

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DrawVertex {
  Vec2 position;
  std::array<uint8_t, 4> color;
  Vec2 uv;
};

// One draw call. Its indices count from its own first vertex.
struct DrawBatch {
  // Null for the atlas.
  TextureRef texture;
  std::optional<PixelRect> clip;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
};

struct AtlasUpload {
  int x = 0;
  int y = 0;
  Texture pixels;
};

// One frame, ready to be painted over black. The painter holds the only copy of the atlas's
// pixels, so it must be given every list that its builder makes.
struct DrawList {
  PixelSize size;
  PixelSize atlasSize;
  std::vector<AtlasUpload> uploads;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};

}  // namespace plinkora
