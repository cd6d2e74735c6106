#include "platform/ui/camera.h"

#include <algorithm>
#include <utility>

#include "platform/scene/node.h"
#include "platform/ui/screen.h"

namespace plinkora {

void Camera::SetCullingMask(std::vector<std::string> layers) {
  cullingMask_ = std::move(layers);
  node().MarkChanged();
}

bool Camera::Shows(const Node& node) const {
  return activeAndEnabled() &&
         (!cullingMask_ || std::ranges::count(*cullingMask_, node.layer()) > 0);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPosition) const {
  const Vec2 half = Screen::Instance().size() / 2.f;
  return node().TransformPoint((screenPosition - half) * (orthographicSize / half.y));
}

}  // namespace plinkora
