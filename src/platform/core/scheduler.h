#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/task.h"

namespace plinkora {

// Waits for routines. Each lasts at least until the next frame.
Task<> WaitForSeconds(float gameSeconds);
Task<> WaitForRealSeconds(float realSeconds);
Task<> WaitForNextFrame();
// Resumes in this frame, after the late hooks and the layout, when the picture is final.
Task<> WaitForEndOfFrame();

// Calls that happen later: posted calls, named invokes and the waits of routines.
class Scheduler {
 public:
  static Scheduler& Instance();

  // Runs `call` at the start of the next frame, unless its owner is gone. Safe on any thread.
  void Post(const Owner& owner, Action call);

  // Runs `call` after `delay` game seconds, and then every `interval` if there is one. Invokes
  // that are due in one frame run earliest first, and in the order they were made when equal.
  void Invoke(const Owner& owner, std::string_view name, float delay, std::optional<float> interval,
              Action call);
  void CancelInvoke(const Owner& owner, std::string_view name);
  void CancelInvokes(const Owner& owner);
  bool IsInvoking(const Owner& owner, std::string_view name) const;

  // The steps of a frame.
  void RunPosted();
  void RunInvokes();
  void ResumeRoutines();
  void ResumeEndOfFrame();

 private:
  friend Task<> WaitForSeconds(float);
  friend Task<> WaitForRealSeconds(float);
  friend Task<> WaitForEndOfFrame();

  struct Posted {
    Lifetime owner;
    Action call;
  };
  struct Invocation {
    Lifetime owner;
    std::string name;
    double due;
    std::optional<float> interval;
    Action call;
  };
  struct Wait {
    bool inRealTime;
    double due;
    int64_t startFrame;
    TaskSource<> source;
  };

  Task<> AddWait(bool inRealTime, float seconds);

  std::mutex postedMutex_;
  std::vector<Posted> posted_;
  std::vector<std::shared_ptr<Invocation>> invocations_;
  std::vector<Wait> waits_;
  std::vector<TaskSource<>> endOfFrame_;
};

}  // namespace plinkora
