#pragma once

#include <cstdint>
#include <string>

namespace plinkora {

// A seeded generator that gives the same numbers with every compiler, which the standard
// distributions do not promise.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  // The game's generator, seeded by the host. Main thread only.
  static Random& Instance();

  void Seed(uint64_t seed) { state_ = seed; }
  uint64_t Next();
  // A whole number from `min` to `maxExclusive` - 1; `min` when that range is empty.
  int Range(int min, int maxExclusive);
  // A real number from `min` to `max`.
  float Range(float min, float max);
  // A real number from 0 up to, but not including, 1.
  double Unit();

 private:
  uint64_t state_;
};

// A fresh version-4 GUID in lower case, with hyphens. It comes from the system's entropy: ids must
// differ between runs of one seed, and making one must not change the game.
std::string NewGuid();

}  // namespace plinkora
