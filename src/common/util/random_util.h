#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace plinkora::common {

template <class T>
struct AmountObject {
  T Object;
  int Amount = 0;
};

// Uniform picks. They have a generator of their own, so they never change the course of a game.
class RandomUtil {
 public:
  // Both ends are included.
  static int Random(int min, int max);
  // Throws std::logic_error when every value of the range is excluded.
  static int Random(int min, int max, const std::vector<int>& excludes);

  // Throws std::out_of_range for an empty list.
  template <class T>
  static T Random(const std::vector<T>& sources) {
    return sources.at(Index(sources.size()));
  }
  // Nothing when every source is excluded.
  template <class T>
  static std::optional<T> Random(std::vector<T> sources, const std::vector<T>& excludes) {
    std::erase_if(sources, [&](const T& each) { return std::ranges::count(excludes, each) > 0; });
    if (sources.empty()) return std::nullopt;
    return Random(sources);
  }

  // Picks, with repeats, for as long as an amount fits into what is left of `maxAmount`. While at
  // least `minAmount` is left, each pick may be the last. Amounts must be above 0.
  template <class T>
  static std::vector<T> Random(std::vector<AmountObject<T>> objects, int minAmount, int maxAmount) {
    std::vector<T> picks;
    int remaining = maxAmount;
    do {
      std::erase_if(objects,
                    [&](const auto& each) { return each.Amount <= 0 || each.Amount > remaining; });
      if (objects.empty()) break;
      const AmountObject<T>& pick = objects[Index(objects.size())];
      picks.push_back(pick.Object);
      remaining -= pick.Amount;
    } while (remaining < minAmount || Random(1, 100) > kStopPercent);
    return picks;
  }

 private:
  static constexpr int kStopPercent = 24;

  static size_t Index(size_t count);
};

class IWeighable {
 public:
  virtual ~IWeighable() = default;

  virtual int Weight() const = 0;
};

class WeightUtil {
 public:
  // One of the IWeighable items, each as likely as it is heavy; null when they weigh nothing.
  template <class Items>
  static const typename Items::value_type* GetObject(const Items& weights) {
    int64_t sum = 0;
    for (const IWeighable& item : weights) sum += item.Weight();
    if (sum <= 0) return nullptr;

    int64_t roll = weights.size() == 1 ? 1 : Roll(sum);
    for (const auto& item : weights) {
      roll -= item.Weight();
      if (roll <= 0) return &item;
    }
    return nullptr;
  }

 private:
  // From 1 to `sum`.
  static int64_t Roll(int64_t sum);
};

}  // namespace plinkora::common
