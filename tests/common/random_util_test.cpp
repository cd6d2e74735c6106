/*
 * Checks the random helpers by what many draws give rather than by fixed numbers. Outcomes
 * collects the distinct results of 2000 draws, and the tests compare that set with the values that
 * may come up. Weighted picks are counted per item instead, and a copy of the shared generator
 * shows that they leave it untouched.
 */
#include "common/util/random_util.h"

#include <map>
#include <numeric>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/random.h"
#include "support/engine_test.h"

namespace plinkora::common {
namespace {

using testing::ElementsAre;
using RandomUtilTest = test::EngineTest;

constexpr int kDraws = 2000;

// Equality with the returned set tests both sides: no forbidden value came up, and no allowed one
// was missed. With three equal chances, a value stays unseen with a probability of (2/3)^2000,
// practically nil.
template <class Draw>
std::set<int> Outcomes(Draw draw) {
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) seen.insert(draw());
  return seen;
}

struct Item final : IWeighable {
  explicit Item(int weight) : weight(weight) {}
  int Weight() const override { return weight; }
  int weight;
};

TEST_F(RandomUtilTest, ARangeGivesExactlyItsFreeValues) {
  const struct {
    std::vector<int> excludes;
    std::set<int> free;
  } kCases[] = {
      {{}, {1, 2, 3}}, {{2, 1}, {3}}, {{2}, {1, 3}}, {{5, 6, 7}, {1, 2, 3}}, {{1, 1, 1}, {2, 3}},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(Outcomes([&] { return RandomUtil::Random(1, 3, each.excludes); }), each.free);
  }
  // The upper bound is included, so a draw that computes bound + 1 in int would overflow here.
  EXPECT_THAT(Outcomes([] { return RandomUtil::Random(INT32_MAX - 1, INT32_MAX); }),
              ElementsAre(INT32_MAX - 1, INT32_MAX));
  EXPECT_THROW(RandomUtil::Random(1, 2, {1, 2}), std::logic_error);
}

TEST_F(RandomUtilTest, PicksFromLists) {
  const std::vector<int> sources{4, 5, 6};
  EXPECT_THAT(Outcomes([&] { return *RandomUtil::Random(sources, {5}); }), ElementsAre(4, 6));
  EXPECT_EQ(RandomUtil::Random(sources, sources), std::nullopt);
  EXPECT_THROW(RandomUtil::Random(std::vector<int>()), std::out_of_range);

  const auto total = [] {
    const std::vector<int> picks = RandomUtil::Random<int>({{1, 1}, {2, 2}, {9, 9}}, 0, 3);
    return std::accumulate(picks.begin(), picks.end(), 0);
  };
  EXPECT_THAT(Outcomes(total), ElementsAre(1, 2, 3));
}

TEST_F(RandomUtilTest, WeightedPicksFollowTheWeightsAndLeaveTheGamesNumbersAlone) {
  // Next runs on a copy, so it foretells the game's number without using it up.
  const uint64_t nextOfGame = Random(Random::Instance()).Next();
  const std::vector<Item> items{Item(3), Item(0), Item(1)};
  std::map<int, int> picked;
  for (int i = 0; i < kDraws; ++i) ++picked[WeightUtil::GetObject(items)->weight];
  EXPECT_EQ(picked[0], 0);
  // The weights add up to 4, so 3 is expected 1500 times, give or take 100.
  EXPECT_NEAR(picked[3], kDraws * 3 / 4.0, kDraws / 20.0);

  EXPECT_EQ(WeightUtil::GetObject(std::vector<Item>()), nullptr);
  EXPECT_EQ(WeightUtil::GetObject(std::vector{Item(0), Item(0)}), nullptr);
  // The sum of the weights, 4294967294, exceeds a 32-bit int.
  EXPECT_NE(WeightUtil::GetObject(std::vector{Item(INT32_MAX), Item(INT32_MAX)}), nullptr);
  EXPECT_EQ(Random::Instance().Next(), nextOfGame);
}

}  // namespace
}  // namespace plinkora::common
