/*
 * Builds a thick line out of plain triangles. AddPointer stores a point and marks the mesh dirty;
 * PopulateMesh then makes one segment for each neighbouring pair, so fewer than two points draw
 * nothing. A segment is a quad and two caps, each appended after the vertices already in the mesh.
 */
#include "framework/ui/meshes/u_image_line.h"

#include <algorithm>

namespace plinkora::framework {
namespace {

constexpr int kHalfTurn = 180;

}  // namespace

void UImageLine::AddPointer(Vec2 point) {
  mPointer.push_back(point);
  ReDraw();
}

Vec2 UImageLine::RotateVector2(float degrees, Vec2 target, Vec2 origin) {
  return Affine::Compose(origin, degrees, {1.f, 1.f}).Apply(target - origin);
}

void UImageLine::AddQuad(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d) const {
  const int first = mesh.vertexCount();
  AddVert(mesh, a, b, c);
  mesh.AddVertex(d, color());
  // The second triangle reuses b and c, the edge it shares with the first.
  mesh.AddTriangle(first + 2, first + 3, first + 1);
}

void UImageLine::AddVert(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c) const {
  const int first = mesh.vertexCount();
  for (const Vec2 corner : {a, b, c}) mesh.AddVertex(corner, color());
  mesh.AddTriangle(first, first + 1, first + 2);
}

void UImageLine::DeclareFields(Fields& fields) {
  Image::DeclareFields(fields);
  fields.Add("radio", radio);
  fields.Add("mHeadPointCount", mHeadPointCount);
}

void UImageLine::PopulateMesh(Mesh& mesh) {
  for (size_t i = 1; i < mPointer.size(); ++i) AddSegment(mesh, mPointer[i - 1], mPointer[i]);
}

void UImageLine::AddSegment(Mesh& mesh, Vec2 start, Vec2 end) const {
  const Vec2 way = end - start;
  // A pointer that stands still gives the same point twice, and that has no direction.
  if (way == Vec2()) return;
  // From (0, 0) to (10, 0) with a radio of 5 this is (5, 0), and the quarter turns give (0, 5) and
  // (0, -5).
  const Vec2 ahead = start + way / way.Length() * radio;
  const Vec2 left = RotateVector2(90.f, ahead, start);
  const Vec2 right = RotateVector2(-90.f, ahead, start);

  AddQuad(mesh, left, right, left + way, right + way);
  AddCap(mesh, start, right, left);
  AddCap(mesh, end, left + way, right + way);
}

// A clockwise fan in steps of whole degrees; the last triangle takes what is left over.
void UImageLine::AddCap(Mesh& mesh, Vec2 center, Vec2 from, Vec2 to) const {
  // A count of 7 gives steps of 22 degrees, so 8 points up to 176 and a last triangle of 4
  // degrees. The clamp keeps the step at 1 or more, without which the loop would never end.
  const int step = kHalfTurn / (std::clamp(mHeadPointCount, 0, kHalfTurn - 1) + 1);
  Vec2 previous = from;
  for (int degrees = step; degrees < kHalfTurn; degrees += step) {
    const Vec2 next = RotateVector2(static_cast<float>(-degrees), from, center);
    AddVert(mesh, previous, next, center);
    previous = next;
  }
  AddVert(mesh, previous, to, center);
}

}  // namespace plinkora::framework
