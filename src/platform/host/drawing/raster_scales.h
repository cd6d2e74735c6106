#pragma once

#include <unordered_map>

namespace plinkora {

class Graphic;

// Chooses the scale that each graphic is rasterised for. While a scale is moving the picture is
// only stretched; once it has held still for a frame, the picture is made anew to match.
class RasterScales {
 public:
  // With `allStill`, every scale counts as settled at once.
  void BeginFrame(bool allStill);
  // `shown` is the graphic's scale in this frame, relative to its canvas.
  float For(const Graphic& graphic, float shown);
  // Some picture is stretched, so another frame is worth drawing even if nothing changes.
  bool unsettled() const { return unsettled_; }

 private:
  struct Scales {
    float shown = 1.f;
    float raster = 1.f;
  };

  // Only graphics whose scale is not 1.
  std::unordered_map<const Graphic*, Scales> previous_;
  std::unordered_map<const Graphic*, Scales> current_;
  bool allStill_ = false;
  bool unsettled_ = false;
};

}  // namespace plinkora
