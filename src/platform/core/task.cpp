#include "platform/core/task.h"

#include <stdexcept>

namespace plinkora::detail {

void TaskState::Finish() {
  done = true;
  running = false;
  if (waiter != nullptr) std::exchange(waiter, nullptr)->Resume();
}

void TaskState::Abandon() {
  abandoned = true;
  if (frame && !running) std::exchange(frame, nullptr).destroy();
}

void TaskState::Resume() {
  running = true;
  frame.resume();
}

void TaskState::SuspendOn(TaskState& awaited) {
  if (abandoned) {
    // The frame holds the last reference to this state, so nothing may follow.
    std::exchange(frame, nullptr).destroy();
    return;
  }
  if (awaited.waiter != nullptr) throw std::logic_error("a task can have only one waiter");
  running = false;
  awaited.waiter = this;
}

}  // namespace plinkora::detail
