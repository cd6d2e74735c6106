#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace plinkora::framework {

// A callback with any number of targets, which are called in the order they were added. An empty
// one can be called too, and does nothing. Copies share their targets, so to remove a target later,
// keep the value that it was added with:
//
//   const VeGameAction<int> onScore(*this, [this](int score) { Show(score); });
//   listeners += onScore;
//   listeners -= onScore;
template <class Result, class... Args>
class VeGameFunc {
 public:
  using Function = std::function<Result(Args...)>;

  VeGameFunc() = default;
  // NOLINTBEGIN(google-explicit-constructor): it stands wherever a std::function would.
  VeGameFunc(std::nullptr_t) {}
  template <class Callable>
  requires(!std::same_as<Callable, VeGameFunc> && std::is_invocable_r_v<Result, Callable&, Args...>)
      VeGameFunc(Callable callable) {
    SetTarget({std::move(callable), std::nullopt});
  }
  // NOLINTEND(google-explicit-constructor)
  // A target that is skipped once its owner is gone.
  VeGameFunc(const Owner& owner, Function function) {
    SetTarget({std::move(function), owner.lifetime()});
  }

  explicit operator bool() const { return targets_ != nullptr; }

  VeGameFunc& operator+=(const VeGameFunc& added) {
    if (!added) return *this;
    Targets joined = targets_ ? *targets_ : Targets();
    joined.insert(joined.end(), added.targets_->begin(), added.targets_->end());
    return Assign(std::move(joined));
  }
  // Removes the last occurrence.
  VeGameFunc& operator-=(const VeGameFunc& removed) {
    if (!*this || !removed) return *this;
    Targets kept = *targets_;
    // Iterators rather than ranges::find_end, which clang's tools cannot read in this library.
    const Targets& sought = *removed.targets_;
    const auto found = std::find_end(kept.begin(), kept.end(), sought.begin(), sought.end());
    if (found != kept.end()) kept.erase(found, found + static_cast<std::ptrdiff_t>(sought.size()));
    return Assign(std::move(kept));
  }

  // Gives the last target's result, or the default value when none ran. An exception skips the
  // later targets. A target may change or destroy the callback; the call goes on as it began.
  Result operator()(Args... args) const {
    if constexpr (std::is_void_v<Result>) {
      ForEach([&](const Function& target) { target(args...); });
    } else {
      Result result{};
      ForEach([&](const Function& target) { result = target(args...); });
      return result;
    }
  }
  // Hands over each target in turn, for callers that guard them one by one.
  void ForEach(auto visit) const {
    const auto snapshot = targets_;
    if (!snapshot) return;
    for (const auto& target : *snapshot) {
      if (!target->owner || !target->owner->expired()) visit(target->function);
    }
  }

 private:
  struct Target {
    Function function;
    std::optional<Lifetime> owner;
  };
  using Targets = std::vector<std::shared_ptr<const Target>>;

  void SetTarget(Target target) {
    if (target.function) Assign({std::make_shared<const Target>(std::move(target))});
  }
  VeGameFunc& Assign(Targets targets) {
    targets_ = targets.empty() ? nullptr : std::make_shared<const Targets>(std::move(targets));
    return *this;
  }

  std::shared_ptr<const Targets> targets_;
};

template <class... Args>
using VeGameAction = VeGameFunc<void, Args...>;

}  // namespace plinkora::framework
