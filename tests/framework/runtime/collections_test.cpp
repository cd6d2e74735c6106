/*
 * Checks the containers, pools and random helpers of the runtime on their edge cases: empty,
 * missing, repeated and out of range input. The tests act on small local containers and compare
 * the order and the counts left behind; the list pool is the exception, being reached through
 * static calls. Random picks are tested where the outcome is certain, or as a set when their order
 * is free.
 */
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/runtime/collections/array_util.h"
#include "framework/runtime/collections/cus_linked_list.h"
#include "framework/runtime/collections/cus_list_dictionary.h"
#include "framework/runtime/collections/cus_multi_dictionary.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/collections/object_pool.h"
#include "framework/runtime/collections/random_tool.h"
#include "framework/runtime/core/ve_game_exception.h"
#include "runtime_test.h"

namespace plinkora::framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Copies whatever a range loop can walk, temporaries included, so that gmock can compare it. The
// caller has to name T, since it cannot be deduced from the range.
template <class T>
std::vector<T> Values(auto&& range) {
  std::vector<T> values;
  for (const T& value : range) values.push_back(value);
  return values;
}

TEST(ExListTest, TheEndsReadAsTheDefaultWhenEmpty) {
  ExList<int> list;
  EXPECT_EQ(list.capacity(), 10u);
  // A default value also stands for an empty list, so a caller that may have stored 0 has to check
  // empty() first.
  EXPECT_EQ(list.PopFirst(), 0);
  EXPECT_EQ(list.GetLast(), 0);
  EXPECT_TRUE(list.empty());
  list = {4, 5, 6};
  EXPECT_EQ(list.PopFirst(), 4);
  EXPECT_EQ(list.PopLast(), 6);
  // One element is left by now, so this asks for index 1. Unlike the reads at the ends, Get throws
  // when there is nothing to give.
  EXPECT_THROW(list.Get(list.Count()), std::out_of_range);
  EXPECT_EQ(list.GetLast(), 5);

  ExList<std::string> names;
  EXPECT_TRUE(names.AddNoMul("bg"));
  // The second string is put together at run time to show that text is compared by content. Shared
  // pointers are compared by address, and null counts as a value that can be added once.
  EXPECT_FALSE(names.AddNoMul(std::string("b") + "g"));
  ExList<std::shared_ptr<int>> objects;
  EXPECT_TRUE(objects.AddNoMul(std::make_shared<int>(1)));
  EXPECT_TRUE(objects.AddNoMul(std::make_shared<int>(1))) << "distinct objects differ";
  EXPECT_TRUE(objects.AddNoMul(nullptr));
  EXPECT_FALSE(objects.AddNoMul(nullptr));
}

TEST(ExDictionaryTest, KeysKeepTheOrderInWhichTheyWereAdded) {
  ExDictionary<std::string, int> map;
  // Each value is the size before its key goes in: zeta 0, Bg 1, alpha 2, bg 3. Bg and bg are two
  // keys, as case matters.
  for (const char* key : {"zeta", "Bg", "alpha", "bg"}) map.Add(key, static_cast<int>(map.size()));
  map.Remove("alpha");
  // Setting a key that is there changes its value and not its place, so zeta stays first while
  // omega goes to the end.
  map.Set("zeta", 9);
  map.Add("omega", 4);
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("zeta", "Bg", "bg", "omega"));
  EXPECT_EQ(map.GetOrDefault("zeta"), 9);
  EXPECT_EQ(map.GetOrDefault("missing"), 0);
}

TEST(ObjectPoolTest, CountsAndReuse) {
  int released = 0;
  ObjectPool<std::string> pool({}, [&released](std::string& text) {
    ++released;
    text.clear();
  });
  auto first = pool.Get();
  EXPECT_EQ(pool.countAll(), 1);
  EXPECT_EQ(pool.countActive(), 1);
  *first = "used";
  pool.Release(first);
  // Releasing an object that is already idle does nothing. Otherwise the hook would run twice, and
  // two callers could be given the same object.
  pool.Release(first);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(pool.Get(), first);
  EXPECT_TRUE(first->empty());
  EXPECT_EQ(pool.countAll(), 1);

  // Clear forgets the objects still in use as well. The one released afterwards is idle but no
  // longer counted as created, so 0 created less 1 idle gives -1 active.
  pool.Clear();
  pool.Release(first);
  EXPECT_EQ(pool.countInactive(), 1);
  EXPECT_EQ(pool.countActive(), -1);
}

TEST_F(RuntimeTest, ListPoolsGiveEmptyListsThatKeepTheirCapacity) {
  auto list = ListPool<int>::Get();
  for (int index = 0; index < 50; ++index) list->push_back(index);
  // Releasing empties the list but leaves its memory, so the next user gets room for 50 numbers
  // without allocating. The list must not be used after this.
  ListPool<int>::Release(list);
  const auto again = ListPool<int>::Get();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 50u);
}

TEST(CusLinkedListTest, RemovedNodesAreReused) {
  CusLinkedList<std::string> list;
  list.AddLast("a");
  const auto middle = list.AddLast("b");
  list.AddLast("c");
  // Removing b puts its node in the cache, and the next add takes it from there, so the count goes
  // from 1 to 0.
  list.Remove(middle);
  EXPECT_EQ(list.CachedNodeCount(), 1);
  list.AddFirst("d");
  EXPECT_EQ(list.CachedNodeCount(), 0);
  EXPECT_THAT(Values<std::string>(list), ElementsAre("d", "a", "c"));

  list.AddLast("a");
  // Removing by value takes the first match: d, a, c, a becomes d, c, a.
  EXPECT_TRUE(list.Remove(std::string("a")));
  EXPECT_THAT(Values<std::string>(list), ElementsAre("d", "c", "a"));
  EXPECT_FALSE(list.Remove(std::string("x")));
  EXPECT_EQ(list.CachedNodeCount(), 1);

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // Three nodes come from the list and one was cached already. An empty list throws on removal at
  // either end.
  EXPECT_EQ(list.CachedNodeCount(), 4);
  EXPECT_THROW(list.RemoveFirst(), VeGameException);
  EXPECT_THROW(list.RemoveLast(), VeGameException);
}

TEST(CusLinkedListTest, ARangeCoversItsFirstNodeUpToItsEnd) {
  CusLinkedList<int> list;
  const auto first = list.AddLast(1);
  list.AddLast(2);
  list.AddLast(3);
  const auto end = list.AddLast(4);
  // The end node is not part of the range, so nodes 1 to 4 give the values 1, 2 and 3.
  const CusLinkedListRange<int> range(first, end);
  EXPECT_EQ(range.Count(), 3);
  EXPECT_THAT(Values<int>(range), ElementsAre(1, 2, 3));
  EXPECT_FALSE(range.Contains(4));
  EXPECT_TRUE(range.Contains(2));

  CusLinkedList<int> other;
  // The end belongs to another list and is not met on the way. The walk starts at 2 and stops
  // after 4, which makes three. A range that starts at its own end would be empty and is refused
  // by throwing.
  const CusLinkedListRange<int> unreachable(list.first().Next(), other.AddLast(9));
  EXPECT_EQ(unreachable.Count(), 3) << "it counts up to the last node";
  try {
    CusLinkedListRange<int>(first, first);
    FAIL();
  } catch (const VeGameException& error) {
    EXPECT_STREQ(error.what(), "VB_Range is invalid.");
  }
}

TEST(CusListDictionaryTest, AReplacedValueKeepsItsPlace) {
  CusListDictionary<std::string, std::string> container;
  container.Add("a", "1");
  container.Add("b", "2");
  container.Add("c", "3");
  // Adding a key again replaces its value in the dictionary and in the list, where it keeps index
  // 0.
  container.Add("a", "x");
  EXPECT_THAT(container.GetList(), ElementsAre("x", "2", "3"));
  EXPECT_EQ(container.Count(), 3);
  // An index outside the list reads as the default value, here an empty string, and does not
  // throw; a missing key has the index -1.
  EXPECT_EQ(container.GetByIndex(-1), "");
  EXPECT_EQ(container.GetByIndex(3), "");
  EXPECT_EQ(container.GetByIndex(2), "3");
  EXPECT_EQ(container.GetIndexByKey("zz"), -1);

  CusListDictionary<int, std::string> small;
  small.Add(1, "x");
  EXPECT_EQ(small.ToString(), "[Dict]\n[1-x]\n[List]\n[x]\n");
}

TEST(CusMultiDictionaryTest, EachKeyKeepsItsRunInOrder) {
  CusMultiDictionary<std::string, int> map;
  for (const int value : {1, 2, 3}) map.Add("k", value);
  map.Add("other", 7);
  // The late value joins the run of its key, ahead of nothing from another key, so the values of k
  // can still be walked as one range.
  map.Add("k", 4);
  EXPECT_THAT(Values<int>(*map.TryGetValue("k")), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(Values<int>(*map.TryGetValue("other")), ElementsAre(7));

  // Values go from the middle, the front and the end of the run, so its bounds have to move each
  // time. Once the last one is gone the key is gone too.
  EXPECT_TRUE(map.Remove("k", 2));
  EXPECT_TRUE(map.Remove("k", 1));
  EXPECT_THAT(Values<int>(*map.TryGetValue("k")), ElementsAre(3, 4));
  EXPECT_TRUE(map.Remove("k", 3));
  EXPECT_TRUE(map.Remove("k", 4));
  EXPECT_FALSE(map.Contains("k"));
  EXPECT_FALSE(map.RemoveAll("k"));
  EXPECT_TRUE(map.RemoveAll("other"));
  EXPECT_EQ(map.Count(), 0);
}

TEST_F(RuntimeTest, RandomChoicesKeepTheirPromises) {
  // With weight on index 2 alone the draw is certain, and with no weight at all the answer is
  // index 0. Callers cannot tell that from a real pick of the first entry.
  const int kWeights[] = {0, 0, 5};
  const int kZeros[] = {0, 0};
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(RandomTool::RandomWeight(kWeights), 2);
    EXPECT_EQ(RandomTool::RandomWeight(kZeros), 0);
    EXPECT_FALSE(RandomTool::RateWeight(0, 100));
    EXPECT_TRUE(RandomTool::RateWeight(100, 100));
  }

  NumberChoose numbers;
  // The upper bound is left out: 3 to 6 gives 3, 4 and 5, once each in a round. A range from 5 to
  // 5 is therefore empty and answers -1.
  numbers.SetData(3, 6);
  EXPECT_THAT((std::vector{numbers.CirclePick(), numbers.CirclePick(), numbers.CirclePick()}),
              UnorderedElementsAre(3, 4, 5));
  numbers.SetData(5, 5);
  EXPECT_EQ(numbers.CirclePick(), -1);

  RandomChoose<std::string> pair(std::make_shared<const ExList<std::string>>(
      std::initializer_list<std::string>{"left", "right"}));
  EXPECT_THAT((std::set{pair.CirclePick(), pair.CirclePick()}), ElementsAre("left", "right"));

  // The shares are whole numbers, and three of 33 add up to 99, so do not count on a sum of 100.
  EXPECT_THAT(ArrayUtil::GetAvgList(3), ElementsAre(33, 33, 33));
  EXPECT_THAT(ArrayUtil::GetAvgList(0), IsEmpty());
  const int kLimits[] = {1, 5, 12, 20};
  // The value 10 lies between 5 and 12 and gives the index of 12. A value above all limits, such
  // as 50 against 1 and 5, gives 0.
  EXPECT_EQ(ArrayUtil::GetRange(10, kLimits), 2);
  EXPECT_EQ(ArrayUtil::GetRange(50, std::span(kLimits, 2)), 0);
  EXPECT_TRUE(
      std::regex_match(RandomTool::RandomGUID(),
                       std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
}

}  // namespace
}  // namespace plinkora::framework
