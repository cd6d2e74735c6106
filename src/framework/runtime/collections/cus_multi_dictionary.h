#pragma once

#include <utility>

#include "framework/runtime/collections/cus_linked_list.h"
#include "framework/runtime/collections/ex_dictionary.h"

namespace plinkora::framework {

// Maps a key to several values, in the order they were added. All keys share one linked list, in
// which each key's run is closed by an end node; a key exists for as long as it has a value.
template <class Key, class Value>
class CusMultiDictionary {
 public:
  using Range = CusLinkedListRange<Value>;

  // The number of keys.
  int Count() const { return mDictionary.Count(); }
  bool Contains(const Key& key) const { return mDictionary.ContainsKey(key); }
  bool Contains(const Key& key, const Value& value) const {
    return mDictionary.GetOrDefault(key).Contains(value);
  }
  // Null for a missing key.
  const Range* TryGetValue(const Key& key) const { return mDictionary.Find(key); }
  auto begin() const { return mDictionary.begin(); }
  auto end() const { return mDictionary.end(); }

  void Add(const Key& key, Value value) {
    if (const Range* range = mDictionary.Find(key)) {
      mLinkedList.AddBefore(range->end(), std::move(value));
      return;
    }
    const auto first = mLinkedList.AddLast(std::move(value));
    mDictionary.Add(key, Range(first, mLinkedList.AddLast(Value{})));
  }

  // Removes the key's first equal value.
  bool Remove(const Key& key, const Value& value) {
    const Range range = mDictionary.GetOrDefault(key);
    const auto node = range.Find(value);
    if (!node) return false;
    if (node == range.first()) {
      if (node.Next() == range.end()) return RemoveAll(key);
      mDictionary.Set(key, Range(node.Next(), range.end()));
    }
    mLinkedList.Remove(node);
    return true;
  }

  bool RemoveAll(const Key& key) {
    const Range range = mDictionary.GetOrDefault(key);
    if (!mDictionary.Remove(key)) return false;
    for (auto node = range.first(); node != range.end();) {
      mLinkedList.Remove(std::exchange(node, node.Next()));
    }
    mLinkedList.Remove(range.end());
    return true;
  }

  void Clear() {
    mDictionary.Clear();
    mLinkedList.Clear();
  }

 private:
  CusLinkedList<Value> mLinkedList;
  ExDictionary<Key, Range> mDictionary;
};

}  // namespace plinkora::framework
