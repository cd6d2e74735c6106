#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/runtime/collections/ex_list.h"

namespace plinkora::framework {

// Draws from the engine's generator. Main thread only.
class RandomTool {
 public:
  static int Range(int min, int maxExclusive);
  static float Range(float min, float max);

  // An index, with the chance of its weight in the sum of all; 0 when every weight is 0.
  static int RandomWeight(std::span<const int> weights);
  static bool HalfWeight();
  // True `left` times in `right`.
  static bool RateWeight(int left, int right);
  // An id by its weight; uniformly when every weight is 0. It uses up the shared NumberChoose, and
  // throws std::out_of_range when there are no weights or too few ids.
  static int RandomToId(const ExList<int>& weights, const ExList<int>& ids);

  static std::string RandomGUID();
  // Shuffles in place.
  static void RandomList(ExList<int>& numbers);
  // Throws std::out_of_range for an empty list.
  template <class T>
  static T PickOneInList(const ExList<T>& list) {
    return list[Range(0, list.Count())];
  }
};

// Draws every element of a set once, in random order, before any comes back. The set stays the
// caller's: changes to it show from the next cycle on.
template <class T>
class RandomChoose {
 public:
  explicit RandomChoose(std::shared_ptr<const ExList<T>> data) : mOriginData(std::move(data)) {
    if (!mOriginData) throw std::invalid_argument("there is no list to choose from");
    ResetPickedData();
  }

  // Starts a new cycle.
  void ResetPickedData() { mPickedData = *mOriginData; }
  // Both give the default value when the set is empty. PickOnce leaves the element in the cycle.
  T CirclePick() { return Refill() ? mPickedData.TakeAt(DrawIndex()) : T{}; }
  T PickOnce() { return Refill() ? mPickedData[DrawIndex()] : T{}; }

 private:
  bool Refill() {
    if (mPickedData.empty()) ResetPickedData();
    return !mPickedData.empty();
  }
  int DrawIndex() const { return RandomTool::Range(0, mPickedData.Count()); }

  std::shared_ptr<const ExList<T>> mOriginData;
  ExList<T> mPickedData;
};

// A RandomChoose over whole numbers that owns its set.
class NumberChoose {
 public:
  NumberChoose() = default;
  NumberChoose(const NumberChoose&) = delete;
  NumberChoose& operator=(const NumberChoose&) = delete;

  // The set becomes `start` to `end` - 1, and a new cycle starts.
  void SetData(int start, int end);
  void ResetPickedData() { picker_.ResetPickedData(); }
  // -1 when the set is empty.
  int CirclePick() { return mOriginData->empty() ? -1 : picker_.CirclePick(); }

  // One instance that all callers share, and the same operations on it.
  static NumberChoose& instance();
  static void SetShareRange(int start, int end) { instance().SetData(start, end); }
  static void SetShareRange(std::span<const int> numbers);
  static void ShareReset() { instance().ResetPickedData(); }
  static int SharePick() { return instance().CirclePick(); }

 private:
  std::shared_ptr<ExList<int>> mOriginData = std::make_shared<ExList<int>>();
  RandomChoose<int> picker_{mOriginData};
};

}  // namespace plinkora::framework
