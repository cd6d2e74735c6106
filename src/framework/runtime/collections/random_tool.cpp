/*
 * Turns draws from the engine's generator into weighted picks, shuffles and rounds without
 * repeats. The weighted helpers all end in RandomWeight, which maps one draw to an index.
 * RandomToId also runs through the shared NumberChoose, replacing whatever set and cycle it held.
 */
#include "framework/runtime/collections/random_tool.h"

#include <array>
#include <cstdint>

#include "framework/runtime/collections/array_util.h"
#include "framework/runtime/collections/object_pool.h"
#include "platform/core/engine_owned.h"
#include "platform/core/random.h"

namespace plinkora::framework {

int RandomTool::Range(int min, int maxExclusive) {
  return Random::Instance().Range(min, maxExclusive);
}

float RandomTool::Range(float min, float max) { return Random::Instance().Range(min, max); }

int RandomTool::RandomWeight(std::span<const int> weights) {
  // Adding 1 after the draw keeps the largest sum from overflowing.
  const int drawn = Range(0, ArrayUtil::SumArr(weights)) + 1;
  int64_t total = 0;
  for (size_t index = 0; index < weights.size(); ++index) {
    total += weights[index];
    // The first running sum to reach the draw wins. Weights {2, 0, 3} give draws 1 to 5: 1 and 2
    // pick index 0, 3 to 5 pick index 2, and the zero is passed over.
    if (total >= drawn) return static_cast<int>(index);
  }
  return 0;
}

bool RandomTool::HalfWeight() { return RateWeight(50, 100); }

bool RandomTool::RateWeight(int left, int right) {
  const std::array weights{left, static_cast<int>(int64_t{right} - left)};
  return RandomWeight(weights) == 0;
}

int RandomTool::RandomToId(const ExList<int>& weights, const ExList<int>& ids) {
  // All-zero weights make RandomWeight return 0, so both lists first get the same random order,
  // which makes entry 0 a uniform pick.
  NumberChoose::SetShareRange(0, weights.Count());
  const auto shuffledWeights = ListPool<int>::Get();
  const auto shuffledIds = ListPool<int>::Get();
  for (int step = 0; step < weights.Count(); ++step) {
    const int index = NumberChoose::SharePick();
    shuffledWeights->push_back(weights[index]);
    shuffledIds->push_back(ids[index]);
  }
  const int id = shuffledIds->Get(RandomWeight(*shuffledWeights));
  ListPool<int>::Release(shuffledWeights);
  ListPool<int>::Release(shuffledIds);
  return id;
}

std::string RandomTool::RandomGUID() { return NewGuid(); }

void RandomTool::RandomList(ExList<int>& numbers) {
  for (int index = 0; index < numbers.Count(); ++index) {
    std::swap(numbers[index], numbers[Range(index, numbers.Count())]);
  }
}

void NumberChoose::SetData(int start, int end) {
  // picker_ holds this same list, so it is refilled in place; the reset then drops what was left
  // of the old cycle.
  mOriginData->clear();
  for (int number = start; number < end; ++number) mOriginData->push_back(number);
  ResetPickedData();
}

NumberChoose& NumberChoose::instance() { return EngineOwned<NumberChoose>(); }

void NumberChoose::SetShareRange(std::span<const int> numbers) {
  instance().mOriginData->assign(numbers.begin(), numbers.end());
  ShareReset();
}

}  // namespace plinkora::framework
