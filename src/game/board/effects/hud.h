#pragma once

#include <array>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace plinkora::game {

// The value that floats up from a merged cube, and then returns to the board's pool.
class HUD : public Component {
 public:
  // A palette for tinting labels by level. The label itself keeps to one colour.
  static constexpr std::array<std::string_view, 8> NumberHUDColor{
      "#61DC49", "#FF56C7", "#E24545", "#FF4E6D", "#4BCBEF", "#04CFA6", "#A254FF", "#FD8A48"};

  void ShowEffect(int level, Vec2 worldPosition);
};

}  // namespace plinkora::game
