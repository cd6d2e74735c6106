/*
 * Builds one graphic's vertices and indices, cut into parts that each show one sprite. There is
 * always at least one part, and the last is the open one: new geometry lands in it.
 */
#include "platform/ui/mesh.h"

#include <stdexcept>

namespace plinkora {

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  parts_.assign(1, MeshPart{mainSprite_});
  glyphs_.clear();
  onlyQuads_ = true;
}

void Mesh::Reset(const Sprite* mainSprite) {
  mainSprite_ = mainSprite;
  Clear();
}

void Mesh::UseSprite(const Sprite* sprite, float zoom) {
  // A part that has no vertices yet is replaced, so two changes of sprite in a row leave no empty
  // part.
  if (parts_.back().firstVertex == vertexCount()) parts_.pop_back();
  parts_.push_back({sprite, zoom, vertexCount(), static_cast<int>(indices_.size())});
}

void Mesh::AddVertex(Vec2 position, const Color& color, Vec2 uv) {
  vertices_.push_back({position, color, uv});
}

void Mesh::AddTriangle(int a, int b, int c) {
  if (std::min({a, b, c}) < parts_.back().firstVertex || std::max({a, b, c}) >= vertexCount()) {
    throw std::out_of_range("a triangle names a vertex that its sprite does not have");
  }
  indices_.insert(indices_.end(), {a, b, c});
  onlyQuads_ = false;
}

void Mesh::AddQuad(const Rect& area, const Color& color, const Rect& uv) {
  const int first = vertexCount();
  AddCorners(area, color, uv);
  // Indices count from the start of the mesh, not of the part: after four vertices, a quad adds 4,
  // 5, 6 and 6, 7, 4.
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddCorners(const Rect& area, const Color& color, const Rect& uv) {
  AddVertex(area.min(), color, uv.min());
  AddVertex({area.x, area.max().y}, color, {uv.x, uv.max().y});
  AddVertex(area.max(), color, uv.max());
  AddVertex({area.max().x, area.y}, color, {uv.max().x, uv.y});
}

}  // namespace plinkora
