#pragma once

#include <vector>

#include "platform/ui/image.h"

namespace plinkora::framework {

// A thick line through points in the node's own space. Each segment has a round cap at both ends,
// and the caps cover the joints.
class UImageLine : public Image {
 public:
  void AddPointer(Vec2 point);
  // Call after changing the fields.
  void ReDraw() { MarkMeshDirty(); }

  // Anticlockwise about `origin`.
  static Vec2 RotateVector2(float degrees, Vec2 target, Vec2 origin);
  // The corners go in a zigzag: `a` and `b` are one end, `c` and `d` the other.
  void AddQuad(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d) const;
  void AddVert(Mesh& mesh, Vec2 a, Vec2 b, Vec2 c) const;

  void DeclareFields(Fields& fields) override;

  // Half the line's width.
  float radio = 5.f;
  // Roughly the number of points on a cap between its two ends.
  int mHeadPointCount = 7;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  void AddSegment(Mesh& mesh, Vec2 start, Vec2 end) const;
  void AddCap(Mesh& mesh, Vec2 center, Vec2 from, Vec2 to) const;

  std::vector<Vec2> mPointer;
};

}  // namespace plinkora::framework
