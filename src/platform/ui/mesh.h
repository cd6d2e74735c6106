#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace plinkora {

class Sprite;

struct Vertex {
  // In the graphic's own space.
  Vec2 position;
  Color color;
  // Within the sprite, from (0, 0) at its lower left to (1, 1); the renderer finds the atlas.
  Vec2 uv;
};

// The triangles of one graphic.
class Mesh {
 public:
  void Clear();
  // The triangles added from now on show this sprite, which the graphic keeps alive; null is a
  // plain colour. A cleared mesh goes back to the graphic's main sprite.
  void UseSprite(const Sprite* sprite);

  int vertexCount() const;
  void AddVertex(Vec2 position, const Color& color, Vec2 uv = {});
  void AddTriangle(int a, int b, int c);
  // Four vertices (lower left, upper left, upper right, lower right) and their two triangles.
  void AddQuad(const Rect& area, const Color& color, const Rect& uv = {0.f, 0.f, 1.f, 1.f});

  std::vector<Vertex>& vertices();
  const std::vector<Vertex>& vertices() const;
  const std::vector<int>& indices() const;
};

}  // namespace plinkora
