#include "platform/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace plinkora {
namespace {

// Every easing is a curve that eases in, played forwards, mirrored, or half and half.
enum class Curve { Line, Sine, Quad, Cubic, Back };
enum class Ends { In, Out, InOut };

struct Shape {
  std::string_view name;
  Curve curve;
  Ends ends;
};

// In the order of the enumerators.
constexpr std::array<Shape, 13> kShapes{{
    {"Linear", Curve::Line, Ends::In},
    {"InSine", Curve::Sine, Ends::In},
    {"OutSine", Curve::Sine, Ends::Out},
    {"InOutSine", Curve::Sine, Ends::InOut},
    {"InQuad", Curve::Quad, Ends::In},
    {"OutQuad", Curve::Quad, Ends::Out},
    {"InOutQuad", Curve::Quad, Ends::InOut},
    {"InCubic", Curve::Cubic, Ends::In},
    {"OutCubic", Curve::Cubic, Ends::Out},
    {"InOutCubic", Curve::Cubic, Ends::InOut},
    {"InBack", Curve::Back, Ends::In},
    {"OutBack", Curve::Back, Ends::Out},
    {"InOutBack", Curve::Back, Ends::InOut},
}};

// Each half of an in-out easing is half as tall, so it needs more to pass its end as far.
constexpr float kInOutOvershootFactor = 1.525f;

float EaseIn(Curve curve, float t, float overshoot) {
  switch (curve) {
    case Curve::Line:
      break;
    case Curve::Sine:
      return 1.f - std::cos(t * std::numbers::pi_v<float> / 2.f);
    case Curve::Quad:
      return t * t;
    case Curve::Cubic:
      return t * t * t;
    case Curve::Back:
      return t * t * ((overshoot + 1.f) * t - overshoot);
  }
  return t;
}

}  // namespace

float Evaluate(Easing easing, float t, float overshoot) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  const Shape& shape = kShapes[static_cast<size_t>(easing)];
  if (shape.ends == Ends::In) return EaseIn(shape.curve, t, overshoot);
  if (shape.ends == Ends::Out) return 1.f - EaseIn(shape.curve, 1.f - t, overshoot);
  overshoot *= kInOutOvershootFactor;
  return t < 0.5f ? EaseIn(shape.curve, 2.f * t, overshoot) / 2.f
                  : 1.f - EaseIn(shape.curve, 2.f - 2.f * t, overshoot) / 2.f;
}

std::optional<Easing> ParseEasing(std::string_view name) {
  for (size_t i = 0; i < kShapes.size(); ++i) {
    if (kShapes[i].name == name) return static_cast<Easing>(i);
  }
  return std::nullopt;
}

}  // namespace plinkora
