#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/ve_game_action.h"

namespace plinkora::framework {

struct EventId {
  static constexpr int kAppPause = 1;
  static constexpr int kAppResume = 2;
  static constexpr int kAppQuit = 3;
  static constexpr int kClearData = 10;
  static constexpr int kMobileMsg = 11;
  static constexpr int kUpdateOver = 12;
  static constexpr int kUIOpen = 21;
  static constexpr int kUIHide = 22;
  // With the attribution result, as a text.
  static constexpr int kAppsflyerConversion = 31;
  static constexpr int kAppsflyerDeepLink = 32;
  static constexpr int kPushOpen = 35;
  // With the push service's user id, as a text.
  static constexpr int kReceiveOneSignalUserId = 36;
  static constexpr int kRefreshAsset = 41;
  static constexpr int kReceivedUserId = 42;
  static constexpr int kUIBase = 2000;
};

// The event bus: senders and receivers share only a number. Main thread only.
//
//   const VeGameAction<std::string> onUserId(*this, [this](std::string id) { Greet(id); });
//   ModuleHub::Event().Add(EventId::kReceiveOneSignalUserId, onUserId);
//   ModuleHub::Event().Dispatch(EventId::kReceiveOneSignalUserId, "user 7");
class EventManager final : public VeGameModule {
 public:
  using Arguments = std::vector<std::any>;

  // An id keeps the type of its first callback, and silently refuses any other.
  template <class Result, class... Args>
  void Add(int id, const VeGameFunc<Result, Args...>& callback) {
    using Callback = VeGameFunc<Result, Args...>;
    if (!callback) return;
    if (!mCenterPool.ContainsKey(id)) mCenterPool.Add(id, {Callback(), &Call<Result, Args...>});
    if (auto* callbacks = Find<Callback>(id)) *callbacks += callback;
  }
  // Removes the callback's last occurrence, and the id with its last callback.
  template <class Result, class... Args>
  void Remove(int id, const VeGameFunc<Result, Args...>& callback) {
    auto* callbacks = Find<VeGameFunc<Result, Args...>>(id);
    if (callbacks && !(*callbacks -= callback)) Delete(id);
  }
  void Delete(int id) { mCenterPool.Remove(id); }
  int eventCount() const { return mCenterPool.Count(); }

  // Calls the id's callbacks in order. A VeGameException from one is logged and ends the dispatch.
  // Other exceptions reach the caller, as does std::invalid_argument when the arguments do not fit.
  //
  // With a `Result`, it gives the last callback's; nothing when there was none or an exception was
  // logged, and std::bad_any_cast when it is of another type.
  template <class Result = void, class... Args>
  auto Dispatch(int id, Args... args) {
    const std::any result = DispatchList(id, {Box(std::move(args))...});
    if constexpr (!std::is_void_v<Result>) {
      return result.has_value() ? std::optional(std::any_cast<Result>(result)) : std::nullopt;
    }
  }
  std::any DispatchList(int id, const Arguments& arguments);

  void OnEvent(ModuleState state) override;

 private:
  struct Entry {
    std::any callbacks;
    std::any (*call)(const std::any& callbacks, const Arguments& arguments);
  };

  template <class Callback>
  Callback* Find(int id) {
    Entry* entry = mCenterPool.Find(id);
    return entry ? std::any_cast<Callback>(&entry->callbacks) : nullptr;
  }

  static std::any Box(const char* text) { return std::string(text); }
  static std::any Box(auto value) { return value; }
  template <class T>
  static const T& Unbox(const std::any& argument) {
    const T* value = std::any_cast<T>(&argument);
    if (value == nullptr) throw std::invalid_argument("an event's argument is of the wrong type");
    return *value;
  }

  template <class Result, class... Args>
  static std::any Call(const std::any& callbacks, const Arguments& arguments) {
    if (arguments.size() != sizeof...(Args)) {
      throw std::invalid_argument("an event has the wrong number of arguments");
    }
    const auto& callback = std::any_cast<const VeGameFunc<Result, Args...>&>(callbacks);
    const auto call = [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      return callback(Unbox<std::decay_t<Args>>(arguments[kIndex])...);
    };
    if constexpr (std::is_void_v<Result>) {
      call(std::index_sequence_for<Args...>());
      return {};
    } else {
      return call(std::index_sequence_for<Args...>());
    }
  }

  ExDictionary<int, Entry> mCenterPool;
};

}  // namespace plinkora::framework
