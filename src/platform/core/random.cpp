#include "platform/core/random.h"

#include <random>

#include <fmt/format.h>

#include "platform/core/engine_owned.h"

namespace plinkora {

Random& Random::Instance() { return EngineOwned<Random>(); }

// SplitMix64: every seed is a good one, 0 and 1 included.
uint64_t Random::Next() {
  uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The span has at most 32 bits, so the bias of the remainder is below one in four billion.
  const auto span = static_cast<uint64_t>(int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  return static_cast<float>(min + (double{max} - min) * Unit());
}

double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

std::string NewGuid() {
  std::random_device entropy;
  const auto draw = [&entropy] { return entropy() & 0xffffU; };
  const unsigned version = 0x4000U | (draw() & 0x0fffU);
  const unsigned variant = 0x8000U | (draw() & 0x3fffU);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), draw(), version,
                     variant, draw(), entropy());
}

}  // namespace plinkora
