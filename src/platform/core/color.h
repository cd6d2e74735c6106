/*
 * Holds a colour as four floats, with the arithmetic for bytes, tints and blends.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/geometry.h"

namespace plinkora {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1.f;
  float g = 1.f;
  float b = 1.f;
  float a = 1.f;

  static constexpr Color FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
    constexpr auto kUnit = [](uint8_t value) { return static_cast<float>(value) / 255.f; };
    return {kUnit(red), kUnit(green), kUnit(blue), kUnit(alpha)};
  }
  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Multiplies channel by channel, so kWhite changes nothing and two alphas of 0.5 give 0.25.
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

inline constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
// Its colour is white, so a blend between this and kWhite changes alpha alone.
inline constexpr Color kClear{1.f, 1.f, 1.f, 0.f};

// Does not clamp t: from 0 to 1, a t of 1.2 gives 1.2, outside the usual range.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace plinkora
