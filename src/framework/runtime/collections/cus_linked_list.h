#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "framework/runtime/core/ve_game_exception.h"
#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {

// A doubly linked list that keeps removed nodes for its next insertions, so that one whose length
// goes up and down stops allocating. It belongs to one thread.
template <class T>
class CusLinkedList {
  struct Entry {
    T value{};
    // Null while the node is spare or detached.
    CusLinkedList* list = nullptr;
  };
  using Entries = std::list<Entry>;
  using Position = typename Entries::iterator;

 public:
  // Points at one node, or at none. Drop it once its node is removed: the list reuses the node.
  class Node {
   public:
    Node() = default;

    explicit operator bool() const { return entry_.has_value(); }
    T& value() const { return entry_.value()->value; }
    CusLinkedList* list() const { return entry_ ? (*entry_)->list : nullptr; }
    // None past either end, and for a removed node.
    Node Next() const { return list() ? list()->NodeAt(std::next(*entry_)) : Node(); }
    Node Previous() const {
      return list() && *this != list()->first() ? Node(std::prev(*entry_)) : Node();
    }

    friend bool operator==(const Node&, const Node&) = default;

   private:
    friend class CusLinkedList;
    explicit Node(Position entry) : entry_(entry) {}

    std::optional<Position> entry_;
  };

  // A node that the caller has made. Linking it hands it over and leaves the spare nodes alone.
  class DetachedNode {
   public:
    explicit DetachedNode(T value) { entry_.push_back({std::move(value)}); }

   private:
    friend class CusLinkedList;
    Entries entry_;
  };

  // Walks from a node up to `stop`, or to the end of the list if it never meets `stop`.
  class Cursor {
   public:
    Cursor(Node from, Node stop) : node_(from), stop_(stop) {}

    T& operator*() const { return node_.value(); }
    Cursor& operator++() {
      if (!node_.list()) throw std::logic_error("the list was changed while it was walked");
      const Node next = node_.Next();
      node_ = next ? next : stop_;
      return *this;
    }
    bool operator==(const Node& node) const { return node_ == node; }

   private:
    Node node_;
    Node stop_;
  };

  CusLinkedList() = default;
  CusLinkedList(const CusLinkedList&) = delete;
  CusLinkedList& operator=(const CusLinkedList&) = delete;

  int Count() const { return static_cast<int>(mLinkedList.size()); }
  int CachedNodeCount() const { return static_cast<int>(mCachedNodes.size()); }
  Node first() { return NodeAt(mLinkedList.begin()); }
  Node last() { return mLinkedList.empty() ? Node() : Node(std::prev(mLinkedList.end())); }
  Cursor begin() { return {first(), Node()}; }
  Node end() { return {}; }

  void Add(T value) { AddLast(std::move(value)); }
  Node AddFirst(T value) { return Link(mLinkedList.begin(), std::move(value)); }
  Node AddLast(T value) { return Link(mLinkedList.end(), std::move(value)); }
  // These and Remove throw std::invalid_argument for a node that is not in this list.
  Node AddBefore(Node node, T value) { return Link(Own(node), std::move(value)); }
  Node AddAfter(Node node, T value) { return Link(std::next(Own(node)), std::move(value)); }

  Node AddFirst(DetachedNode&& added) { return Splice(mLinkedList.begin(), added.entry_); }
  Node AddLast(DetachedNode&& added) { return Splice(mLinkedList.end(), added.entry_); }
  Node AddBefore(Node node, DetachedNode&& added) { return Splice(Own(node), added.entry_); }
  Node AddAfter(Node node, DetachedNode&& added) {
    return Splice(std::next(Own(node)), added.entry_);
  }

  Node Find(const T& value) { return NodeAt(std::ranges::find(mLinkedList, value, &Entry::value)); }
  Node FindLast(const T& value) {
    Node node = last();
    while (node && node.value() != value) node = node.Previous();
    return node;
  }
  bool Contains(const T& value) const {
    return std::ranges::find(mLinkedList, value, &Entry::value) != mLinkedList.end();
  }

  void Remove(Node node) {
    const Position entry = Own(node);
    mCachedNodes.splice(mCachedNodes.end(), mLinkedList, entry);
    *entry = Entry{};
  }
  // Removes the first equal value.
  bool Remove(const T& value) {
    const Node node = Find(value);
    if (node) Remove(node);
    return static_cast<bool>(node);
  }
  void RemoveFirst() {
    if (mLinkedList.empty()) throw VeGameException("First is invalid.");
    Remove(first());
  }
  void RemoveLast() {
    if (mLinkedList.empty()) throw VeGameException("Last is invalid.");
    Remove(last());
  }
  void Clear() {
    while (!mLinkedList.empty()) Remove(first());
  }
  void ClearCachedNodes() { mCachedNodes.clear(); }

  // Throws std::out_of_range, having copied nothing, when the values do not fit.
  void CopyTo(std::span<T> target, int startIndex) const {
    if (startIndex < 0 || std::ssize(target) - startIndex < Count()) {
      throw std::out_of_range("the values do not fit");
    }
    std::ranges::transform(mLinkedList, target.begin() + startIndex, &Entry::value);
  }

 private:
  Node NodeAt(Position entry) { return entry == mLinkedList.end() ? Node() : Node(entry); }
  Position Own(const Node& node) const {
    if (node.list() != this) throw std::invalid_argument("the node is not in this list");
    return *node.entry_;
  }
  Node Link(Position before, T value) {
    if (mCachedNodes.empty()) mCachedNodes.emplace_back();
    mCachedNodes.front().value = std::move(value);
    return Splice(before, mCachedNodes);
  }
  // Moves the first node of `source` into the list.
  Node Splice(Position before, Entries& source) {
    if (source.empty()) throw std::invalid_argument("the node belongs to a list already");
    const Position entry = source.begin();
    mLinkedList.splice(before, source, entry);
    entry->list = this;
    return Node(entry);
  }

  Entries mLinkedList;
  Entries mCachedNodes;
};

// A run of consecutive nodes, from `first()` up to but not including `end()`.
template <class T>
class CusLinkedListRange {
 public:
  using Node = typename CusLinkedList<T>::Node;

  // Not valid: it counts and contains nothing, and cannot be walked.
  CusLinkedListRange() = default;
  CusLinkedListRange(Node from, Node to) : mFirst(from), mEnd(to) { RequireValid(); }

  bool isValid() const { return mFirst && mEnd && mFirst != mEnd; }
  Node first() const { return mFirst; }
  Node end() const { return mEnd; }
  typename CusLinkedList<T>::Cursor begin() const {
    RequireValid();
    return {mFirst, mEnd};
  }

  int Count() const {
    int count = 0;
    for (Node node = mFirst; Covers(node); node = node.Next()) ++count;
    return count;
  }
  // The first node with an equal value, or none.
  Node Find(const T& value) const {
    for (Node node = mFirst; Covers(node); node = node.Next()) {
      if (node.value() == value) return node;
    }
    return {};
  }
  bool Contains(const T& value) const { return static_cast<bool>(Find(value)); }

 private:
  bool Covers(const Node& node) const { return node && node != mEnd; }
  void RequireValid() const {
    if (!isValid()) QLogger::ToEx("Range is invalid.");
  }

  Node mFirst;
  Node mEnd;
};

}  // namespace plinkora::framework
