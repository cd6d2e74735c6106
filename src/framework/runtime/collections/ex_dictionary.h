#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace plinkora::framework {

// A hash map that is walked in the order its keys were added. An entry stays where it is until it
// is removed, so references and iterators survive every other change.
template <class Key, class Value>
class ExDictionary {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  ExDictionary() = default;
  ExDictionary(std::initializer_list<value_type> entries) { AddAll(entries); }
  ExDictionary(const ExDictionary& other) { AddAll(other); }
  ExDictionary(ExDictionary&&) noexcept = default;
  ExDictionary& operator=(ExDictionary other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }
  ~ExDictionary() = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  int Count() const { return static_cast<int>(size()); }

  bool ContainsKey(const Key& key) const { return index_.contains(key); }
  // Null for a missing key.
  Value* Find(const Key& key) { return Lookup(key); }
  const Value* Find(const Key& key) const { return Lookup(key); }
  // Throws std::out_of_range for a missing key.
  Value& At(const Key& key) { return index_.at(key)->second; }
  const Value& At(const Key& key) const { return index_.at(key)->second; }
  Value GetOrDefault(const Key& key) const {
    const Value* found = Find(key);
    return found ? *found : Value{};
  }

  // Throws std::invalid_argument for a key that is there already.
  Value& Add(const Key& key, Value value) {
    if (ContainsKey(key)) throw std::invalid_argument("the key has been added already");
    const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
    index_.emplace(key, entry);
    return entry->second;
  }
  // Adds, or replaces the value where it stands.
  Value& Set(const Key& key, Value value) {
    Value* found = Find(key);
    return found ? *found = std::move(value) : Add(key, std::move(value));
  }
  Value& GetOrAdd(const Key& key) {
    Value* found = Find(key);
    return found ? *found : Add(key, Value{});
  }
  bool Remove(const Key& key) {
    const auto indexed = index_.extract(key);
    if (indexed) entries_.erase(indexed.mapped());
    return !indexed.empty();
  }
  void Clear() { *this = ExDictionary(); }
  void Reserve(int capacity) { index_.reserve(static_cast<size_t>(capacity)); }

  // The order counts.
  friend bool operator==(const ExDictionary& a, const ExDictionary& b) {
    return a.entries_ == b.entries_;
  }

 private:
  Value* Lookup(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  void AddAll(const auto& entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  std::list<value_type> entries_;
  std::unordered_map<Key, iterator> index_;
};

}  // namespace plinkora::framework
