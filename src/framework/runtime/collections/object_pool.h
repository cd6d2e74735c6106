#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/runtime/collections/ex_list.h"
#include "platform/core/engine_owned.h"
#include "platform/core/handle.h"

namespace plinkora::framework {

// Recycles records of one type, last released first. It belongs to one thread.
//
// A record that is an Owner is renewed on release: the handles and subscriptions of its last use
// end there, and cannot reach whoever gets it next.
template <class T>
class ObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  explicit ObjectPool(Hook onGet = {}, Hook onRelease = {})
      : mActionOnGet(std::move(onGet)), mActionOnRelease(std::move(onRelease)) {}

  std::shared_ptr<T> Get() {
    return Get([] { return std::make_shared<T>(); });
  }
  // `create` is called when no record is idle.
  std::shared_ptr<T> Get(std::invocable auto create) {
    std::shared_ptr<T> record;
    if (mStack.empty()) {
      record = create();
      ++countAll_;
    } else {
      record = std::move(mStack.back());
      mStack.pop_back();
      idle_[record.get()] = false;
    }
    if (mActionOnGet) mActionOnGet(*record);
    return record;
  }

  // Ignores a record that is idle already, which would otherwise get two users.
  void Release(std::shared_ptr<T> record) {
    if (!record || idle_[record.get()]) return;
    if (mActionOnRelease) mActionOnRelease(*record);
    if constexpr (std::derived_from<T, Owner>) record->Renew();
    if (!std::exchange(idle_[record.get()], true)) mStack.push_back(std::move(record));
  }

  // Forgets the idle records. Those in use stay with their users.
  void Clear() {
    const auto forgotten = std::exchange(mStack, {});
    idle_.clear();
    countAll_ = 0;
  }

  // The records created since the last Clear.
  int countAll() const { return countAll_; }
  int countInactive() const { return static_cast<int>(mStack.size()); }
  int countActive() const { return countAll() - countInactive(); }
  // The last one is handed out next.
  const std::vector<std::shared_ptr<T>>& idleRecords() const { return mStack; }

 private:
  std::vector<std::shared_ptr<T>> mStack;
  // An entry stays while its record is in use, so that a warm pool allocates nothing for it.
  std::unordered_map<const T*, bool> idle_;
  Hook mActionOnGet;
  Hook mActionOnRelease;
  int countAll_ = 0;
};

// Short-lived working lists, which keep the capacity they grew to. Main thread only.
template <class T>
class ListPool {
 public:
  static std::shared_ptr<ExList<T>> Get() { return EngineOwned<ListPool>().sListPool.Get(); }
  static void Release(std::shared_ptr<ExList<T>> list) {
    EngineOwned<ListPool>().sListPool.Release(std::move(list));
  }

 private:
  ObjectPool<ExList<T>> sListPool{{}, [](ExList<T>& list) { list.clear(); }};
};

}  // namespace plinkora::framework
