#pragma once

#include "platform/ui/image.h"

namespace plinkora::framework {

// A progress bar from a sliced sprite: it grows with the fill amount and keeps both of its ends.
// Of any other type, or with no sprite, it is a plain image.
class USliceBarImage : public Image {
 public:
  static void AddQuad(Mesh& mesh, Vec2 min, Vec2 max, const Color& color, Vec2 uvMin, Vec2 uvMax);
  // Shrinks the borders of each axis that would not fit the rectangle.
  static Insets GetAdjustedBorders(Insets border, const Rect& rect);

 protected:
  void PopulateMesh(Mesh& mesh) override;
};

}  // namespace plinkora::framework
