#pragma once

#include <optional>

#include "platform/host/drawing/draw_list.h"

namespace plinkora {

// Paints draw lists in memory, as a graphics card would. SDL's software renderer will not do for
// screenshots: it does not filter turned or stretched textures, so they would not match the window.
class SoftwarePainter {
 public:
  TextureRef Paint(const DrawList& list);

 private:
  void UpdateAtlas(const DrawList& list);

  std::optional<Texture> atlas_;
};

}  // namespace plinkora
