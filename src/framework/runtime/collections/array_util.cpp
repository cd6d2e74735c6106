#include "framework/runtime/collections/array_util.h"

#include <cstdint>
#include <numeric>

namespace plinkora::framework {

int ArrayUtil::SumArr(std::span<const int> numbers) {
  // Unsigned, so that a sum past the range wraps as it would in two's complement instead of being
  // undefined.
  const auto wrapping = [](uint32_t sum, int number) {
    return sum + static_cast<uint32_t>(number);
  };
  return static_cast<int>(std::accumulate(numbers.begin(), numbers.end(), uint32_t{0}, wrapping));
}

ExList<int> ArrayUtil::GetAvgList(int count) {
  constexpr int kWhole = 100;
  ExList<int> shares;
  if (count > 0) shares.assign(static_cast<size_t>(count), kWhole / count);
  return shares;
}

int ArrayUtil::GetRange(int count, std::span<const int> limits) {
  const auto found = std::ranges::find_if(limits, [count](int limit) { return limit >= count; });
  return found == limits.end() ? 0 : static_cast<int>(found - limits.begin());
}

}  // namespace plinkora::framework
