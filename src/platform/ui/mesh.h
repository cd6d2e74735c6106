#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace plinkora {

class Font;
class Sprite;

struct Vertex {
  // In the graphic's own space.
  Vec2 position;
  Color color;
  // Within the sprite, from (0, 0) at its lower left to (1, 1); the renderer finds the atlas.
  Vec2 uv;
};

// A run of vertices and their triangles that show one sprite; it ends where the next begins.
struct MeshPart {
  const Sprite* sprite = nullptr;
  float zoom = 1.f;
  int firstVertex = 0;
  int firstIndex = 0;
};

// A glyph that hangs on a vertex: it moves with it and takes its colour.
struct MeshGlyph {
  const Font* font = nullptr;
  uint32_t id = 0;
  float size = 0.f;
  int vertex = 0;
  // From that vertex to the pen on the baseline.
  Vec2 penOffset;
};

// What is drawn behind a mesh's glyphs.
struct GlyphEffects {
  float outline = 0.f;
  Color outlineColor = kBlack;
  Vec2 shadow;
  Color shadowColor = kBlack.WithAlpha(0.5f);
};

// The triangles and glyphs of one graphic.
class Mesh {
 public:
  void Clear();
  // Clears the mesh and names the main sprite.
  void Reset(const Sprite* mainSprite);
  // The vertices and triangles added from now on show this sprite, which the graphic keeps alive;
  // null is a plain colour. A cleared mesh goes back to the graphic's main sprite. `zoom` is how
  // many times its own size the sprite is shown at, so that it can be rasterised to match.
  void UseSprite(const Sprite* sprite, float zoom = 1.f);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  void AddVertex(Vec2 position, const Color& color, Vec2 uv = {});
  // Throws std::out_of_range unless all three were added since the last change of sprite.
  void AddTriangle(int a, int b, int c);
  // Four vertices (lower left, upper left, upper right, lower right) and their two triangles.
  void AddQuad(const Rect& area, const Color& color, const Rect& uv = {0.f, 0.f, 1.f, 1.f});
  // The same four vertices without the triangles.
  void AddCorners(const Rect& area, const Color& color, const Rect& uv = {});
  void AddGlyph(const MeshGlyph& glyph) { glyphs_.push_back(glyph); }
  void SetGlyphEffects(const GlyphEffects& effects) { glyphEffects_ = effects; }

  std::vector<Vertex>& vertices() { return vertices_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<MeshPart>& parts() const { return parts_; }
  const std::vector<MeshGlyph>& glyphs() const { return glyphs_; }
  const GlyphEffects& glyphEffects() const { return glyphEffects_; }
  // Only such a mesh can be moved onto the pixel grid without bending its shapes.
  bool onlyQuads() const { return onlyQuads_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<MeshPart> parts_{MeshPart{}};
  std::vector<MeshGlyph> glyphs_;
  GlyphEffects glyphEffects_;
  const Sprite* mainSprite_ = nullptr;
  bool onlyQuads_ = true;
};

}  // namespace plinkora
