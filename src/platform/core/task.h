#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace plinkora {

template <class T = void>
class Task;

namespace detail {

// What a Task shares with whatever completes it: a coroutine or a TaskSource.
struct TaskState {
  void Finish();
  void Abandon();
  void Resume();
  // Parks this coroutine until `awaited` is done, or ends it if its task was dropped meanwhile.
  void SuspendOn(TaskState& awaited);

  std::coroutine_handle<> frame;
  TaskState* waiter = nullptr;
  std::exception_ptr error;
  bool running = false;
  bool abandoned = false;
  bool done = false;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TypedTaskState : TaskState {
  T Take() {
    if (error) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return std::move(*value);
  }

  std::optional<TaskValue<T>> value;
};

template <class T>
class TaskAwaiter {
 public:
  TaskAwaiter(std::shared_ptr<TypedTaskState<T>> awaited, TaskState& waiter)
      : awaited_(std::move(awaited)), waiter_(&waiter) {}
  TaskAwaiter(TaskAwaiter&&) noexcept = default;
  ~TaskAwaiter() {
    if (awaited_ && awaited_->waiter == waiter_) awaited_->waiter = nullptr;
  }

  bool await_ready() const { return awaited_->done && !waiter_->abandoned; }
  void await_suspend(std::coroutine_handle<> /*self*/) { waiter_->SuspendOn(*awaited_); }
  T await_resume() { return awaited_->Take(); }

 private:
  std::shared_ptr<TypedTaskState<T>> awaited_;
  TaskState* waiter_;
};

template <class T>
class PromiseBase {
 public:
  Task<T> get_return_object();
  std::suspend_never initial_suspend() { return {}; }
  auto final_suspend() noexcept {
    struct Finisher : std::suspend_always {
      void await_suspend(std::coroutine_handle<> self) const noexcept {
        const std::shared_ptr<TaskState> kept = promise->state_;
        kept->frame = nullptr;
        self.destroy();
        kept->Finish();
      }
      PromiseBase* promise;
    };
    return Finisher{{}, this};
  }
  void unhandled_exception() { state_->error = std::current_exception(); }

  // Only a named task can be awaited: g++ 12 miscompiles temporaries in a co_await expression.
  template <class U>
  TaskAwaiter<U> await_transform(Task<U>& task) {
    return {task.state_, *state_};
  }

 protected:
  std::shared_ptr<TypedTaskState<T>> state_ = std::make_shared<TypedTaskState<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
  void return_value(T value) { this->state_->value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
  void return_void() {}
};

}  // namespace detail

// Work that completes later on the main thread: an awaited call, or a routine that spans frames.
//
// A coroutine that returns a Task runs at once up to its first wait. The Task owns the work:
// dropping it ends the coroutine, and with it every task that the coroutine holds. One that is
// dropped while it runs goes on to its next wait and ends there. Work that nobody awaits is
// handed to a Routines. Take coroutine parameters by value, and never make a capturing lambda a
// coroutine: neither references nor captures outlive the first wait.
//
//   auto pause = WaitForSeconds(0.5f);
//   co_await pause;
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  Task() = default;
  Task(Task&&) noexcept = default;
  Task& operator=(Task&& other) noexcept {
    const Task dropped(std::exchange(state_, std::move(other.state_)));
    return *this;
  }
  ~Task() {
    if (state_) state_->Abandon();
  }

  // True once it has a result or an error. An empty task counts as done.
  bool done() const { return !state_ || state_->done; }
  // The result of a task that is done, or its error thrown. It can be taken once.
  T TakeResult() { return state_->Take(); }

 private:
  template <class>
  friend class detail::PromiseBase;
  template <class>
  friend class TaskSource;

  explicit Task(std::shared_ptr<detail::TypedTaskState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TypedTaskState<T>> state_;
};

// Completes a Task by hand: the bridge from a callback to an await. Copies share the one task.
template <class T = void>
class TaskSource {
 public:
  // Call once.
  Task<T> MakeTask() { return Task<T>(state_); }
  // False once the task is done or has been dropped, so that the work can be given up.
  bool wanted() const { return !state_->done && !state_->abandoned; }

  // Both resume the waiting coroutine inside the call, and do nothing unless `wanted()`.
  void Complete(detail::TaskValue<T> value = {}) const {
    if (!wanted()) return;
    const auto kept = state_;
    kept->value = std::move(value);
    kept->Finish();
  }
  void Fail(const std::exception_ptr& error) const {
    if (!wanted()) return;
    const auto kept = state_;
    kept->error = error;
    kept->Finish();
  }

 private:
  std::shared_ptr<detail::TypedTaskState<T>> state_ = std::make_shared<detail::TypedTaskState<T>>();
};

template <class T>
Task<T> detail::PromiseBase<T>::get_return_object() {
  state_->frame = std::coroutine_handle<Promise<T>>::from_promise(static_cast<Promise<T>&>(*this));
  state_->running = true;
  return Task<T>(state_);
}

}  // namespace plinkora
