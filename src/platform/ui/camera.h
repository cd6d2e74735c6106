#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace plinkora {

// An orthographic view along the depth axis, centred on its node. The engine draws one flat
// picture, so a camera only measures the window and decides which canvases it shows.
class Camera : public Component {
 public:
  // The layers whose canvases it shows; all of them until this is set.
  void SetCullingMask(std::vector<std::string> layers);
  bool Shows(const Node& node) const;

  // The point that a window position stands for, in the camera's own measure.
  Vec2 ScreenToWorldPoint(Vec2 screenPosition) const;

  // Half the height of the view.
  float orthographicSize = 5.f;
  // Carried for callers that lay things out in depth; depth does not change the picture.
  float farClipPlane = 1000.f;

 private:
  std::optional<std::vector<std::string>> cullingMask_;
};

}  // namespace plinkora
