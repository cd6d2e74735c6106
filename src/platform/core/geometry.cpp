/*
 * Builds maps between planes from position, angle and scale, bounds what they map, and undoes
 * them.
 */
#include "platform/core/geometry.h"

namespace plinkora {

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0.f) return {{scale.x, 0.f}, {0.f, scale.y}, position};
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  const float sine = std::sin(degrees * kRadiansPerDegree);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Absolute values make the size hold for any turn: a 4 by 2 rectangle turned by 90 degrees spans
  // 2 by 4.
  const Vec2 extent(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
  const Vec2 center = Apply(rect.center());
  return Rect::Between(center - extent * 0.5f, center + extent * 0.5f);
}

Affine Affine::Inverse() const {
  Affine inverse;
  // Zero, subnormal, infinite and NaN determinants fail this test, and the axes stay those of the
  // identity.
  if (const float determinant = Determinant(); std::isnormal(determinant)) {
    inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
    inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
  }
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace plinkora
