#include "common/util/random_util.h"

#include <set>
#include <stdexcept>

#include "platform/core/engine_owned.h"
#include "platform/core/random.h"

namespace plinkora::common {
namespace {

// Seeded from a copy of the game's generator: the host's seed decides it, and the game's own
// numbers stay as they were.
template <class User>
struct GeneratorOf {
  Random random{Random(Random::Instance()).Next()};
};

// From 0 to `count` - 1.
template <class User>
int64_t Draw(int64_t count) {
  if (count <= 1) return 0;
  const uint64_t bits = EngineOwned<GeneratorOf<User>>().random.Next();
  return static_cast<int64_t>(bits % static_cast<uint64_t>(count));
}

int64_t RangeSize(int min, int max) { return int64_t{max} - min + 1; }

}  // namespace

int RandomUtil::Random(int min, int max) {
  return static_cast<int>(min + Draw<RandomUtil>(RangeSize(min, max)));
}

int RandomUtil::Random(int min, int max, const std::vector<int>& excludes) {
  std::set<int> taken(excludes.begin(), excludes.end());
  std::erase_if(taken, [&](int value) { return value < min || value > max; });
  const int64_t free = RangeSize(min, max) - std::ssize(taken);
  if (free <= 0) throw std::logic_error("no random");

  // Draws a position among the free values, then steps over the taken ones below it.
  int64_t value = min + Draw<RandomUtil>(free);
  for (const int each : taken) {
    if (each <= value) ++value;
  }
  return static_cast<int>(value);
}

size_t RandomUtil::Index(size_t count) {
  return static_cast<size_t>(Draw<RandomUtil>(static_cast<int64_t>(count)));
}

int64_t WeightUtil::Roll(int64_t sum) { return 1 + Draw<WeightUtil>(sum); }

}  // namespace plinkora::common
