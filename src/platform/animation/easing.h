#pragma once

#include <optional>
#include <string_view>

namespace plinkora {

enum class Easing {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// Makes the back easings pass their end by a tenth.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased progress for `t` from 0 to 1; exactly 0 and 1 at the ends.
float Evaluate(Easing easing, float t, float overshoot = kDefaultOvershoot);
// By the enumerator's name.
std::optional<Easing> ParseEasing(std::string_view name);

}  // namespace plinkora
