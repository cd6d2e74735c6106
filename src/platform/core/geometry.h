#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plinkora {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.f;

// A point, size or scale. Everywhere in the engine x runs right and y runs up.
struct Vec2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}
  static constexpr Vec2 Both(float value) { return {value, value}; }

  float Length() const { return std::hypot(x, y); }

  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 v, float divisor) { return {v.x / divisor, v.y / divisor}; }
};

// Neither form clamps t: easings that overshoot rely on that.
constexpr float Lerp(float from, float to, float t) { return from * (1.f - t) + to * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1.f - t) + to * t; }

struct Insets {
  float left = 0.f;
  float bottom = 0.f;
  float right = 0.f;
  float top = 0.f;

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// An upright rectangle; x and y are its lower left corner.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  static constexpr Rect Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return min() + size() * 0.5f; }
  constexpr bool empty() const { return width <= 0.f || height <= 0.f; }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Empty when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps one plane onto another: a point p goes to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1.f, 0.f};
  Vec2 yAxis{0.f, 1.f};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine Compose(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // The smallest upright rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;
  // A map that flattens the plane (a scale of 0) has no inverse; only its move is undone.
  Affine Inverse() const;

  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis),
            outer.Apply(inner.origin)};
  }
};

}  // namespace plinkora
