#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/ve_game_exception.h"

namespace plinkora::framework {

// A map whose values can also be reached by position, in the order they came. A key's position is
// that of the first value equal to its own.
template <class Key, class Value>
class CusListDictionary {
 public:
  CusListDictionary() = default;
  explicit CusListDictionary(int capacity) : mList(capacity) { mDic.Reserve(capacity); }

  int Count() const { return mList.Count(); }
  bool Contains(const Key& key) const { return mDic.ContainsKey(key); }

  // Both throw std::out_of_range.
  const Value& operator[](const Key& key) const { return mDic.At(key); }
  const Value& AtIndex(int index) const { return mList[index]; }
  // Both give the default value when there is no such entry.
  Value GetByKey(const Key& key) const { return mDic.GetOrDefault(key); }
  Value GetByIndex(int index) const {
    return index >= 0 && index < Count() ? mList[index] : Value{};
  }
  // Null for a missing key.
  const Value* TryGetValue(const Key& key) const { return mDic.Find(key); }
  // -1 for a missing key.
  int GetIndexByKey(const Key& key) const {
    const Value* value = mDic.Find(key);
    return value ? mList.IndexOf(*value) : -1;
  }

  // Adds, or replaces the value where it stands.
  void Add(const Key& key, Value value) {
    if (!Contains(key)) {
      mList.push_back(value);
    } else if (const int index = GetIndexByKey(key); index >= 0) {
      mList[index] = value;
    }
    mDic.Set(key, std::move(value));
  }
  void Remove(const Key& key) {
    const Value* value = mDic.Find(key);
    if (value == nullptr) return;
    const Value removed = *value;
    mDic.Remove(key);
    mList.Remove(removed);
  }
  void Clear() {
    mDic.Clear();
    mList.clear();
  }
  // Gives up the memory too. The container must not be used afterwards.
  void Dispose() {
    Clear();
    mList.shrink_to_fit();
    disposed_ = true;
  }

  const ExList<Value>& GetList() const { return mList; }
  const ExDictionary<Key, Value>& GetDic() const { return mDic; }
  auto begin() const {
    if (disposed_) throw VeGameException("Dictionary is invalid.");
    return mList.begin();
  }
  auto end() const { return mList.end(); }

  std::string ToString() const {
    std::string text = "[Dict]\n";
    for (const auto& [key, value] : mDic) text += fmt::format("[{0}-{1}]", key, value);
    text += "\n[List]\n";
    for (const Value& value : mList) text += fmt::format("[{0}]", value);
    return text + "\n";
  }

 private:
  ExDictionary<Key, Value> mDic;
  ExList<Value> mList;
  bool disposed_ = false;
};

}  // namespace plinkora::framework
