#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "framework/runtime/collections/ex_list.h"

namespace plinkora::framework {

// Sums, searches and copies over lists and arrays.
class ArrayUtil {
 public:
  // Both wrap around on overflow.
  static int SumArr(std::span<const int> numbers);
  static int SumList(const std::vector<int>& numbers) { return SumArr(numbers); }

  // `count` equal shares of 100, rounded down.
  static ExList<int> GetAvgList(int count);
  // The first index whose limit is at least `count`; 0 when none is.
  static int GetRange(int count, std::span<const int> limits);

  template <class T>
  static void Copy(const ExList<T>& from, ExList<T>& to) {
    to = from;
  }
  // Throws std::out_of_range, after copying what fits, when `to` is too short.
  template <class T>
  static void Copy(std::span<const T> from, std::span<T> to) {
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
    if (to.size() < from.size()) throw std::out_of_range("the target array is too short");
  }
  template <class T>
  static void ResetList(ExList<T>& list) {
    std::fill(list.begin(), list.end(), T{});
  }
};

}  // namespace plinkora::framework
