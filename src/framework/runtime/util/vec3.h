#pragma once

namespace plinkora::framework {

// For the few places where depth is stored or asked for; the scene itself is flat.
struct Vec3 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;

  friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace plinkora::framework
