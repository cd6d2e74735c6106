#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace plinkora::framework {

// A std::vector with checked indices, whose ends can be read and popped even when it is empty:
// they then give T's default value.
template <class T>
class ExList : public std::vector<T> {
 public:
  static constexpr int kDefaultCapacity = 10;

  ExList() : ExList(kDefaultCapacity) {}
  explicit ExList(int capacity) { this->reserve(static_cast<size_t>(capacity)); }
  ExList(std::initializer_list<T> elements) : std::vector<T>(elements) {}

  int Count() const { return static_cast<int>(this->size()); }

  // All three throw std::out_of_range.
  decltype(auto) operator[](int index) { return this->at(static_cast<size_t>(index)); }
  decltype(auto) operator[](int index) const { return this->at(static_cast<size_t>(index)); }
  decltype(auto) Get(int index) const { return (*this)[index]; }

  T GetFirst() const { return this->empty() ? T{} : this->front(); }
  T GetLast() const { return this->empty() ? T{} : this->back(); }
  T PopFirst() { return this->empty() ? T{} : TakeAt(0); }
  T PopLast() { return this->empty() ? T{} : TakeAt(Count() - 1); }
  T TakeAt(int index) {
    T element = std::move((*this)[index]);
    this->erase(this->begin() + index);
    return element;
  }

  // -1 when no element is equal.
  int IndexOf(const T& element) const {
    const auto found = std::find(this->begin(), this->end(), element);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const T& element) const { return IndexOf(element) >= 0; }

  // Appends unless an equal element is there already.
  bool AddNoMul(T element) {
    if (Contains(element)) return false;
    this->push_back(std::move(element));
    return true;
  }
  // Removes the first equal element.
  bool Remove(const T& element) {
    const int index = IndexOf(element);
    if (index >= 0) TakeAt(index);
    return index >= 0;
  }
};

}  // namespace plinkora::framework
