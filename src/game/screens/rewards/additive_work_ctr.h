#pragma once

#include <deque>
#include <optional>
#include <string>

namespace plinkora::game {

// Work that the board has put off until a safe moment.
struct AdditiveTask {
  // The only kind of task there is.
  static constexpr int kShowPopup = 1;

  int TaskIndex = 0;
  // The popup's id, and its argument if it takes one.
  std::string TaskValue;
  std::string TaskValue2;
  bool IsRun = false;
};

// The queue of reward popups: they open oldest first, and never two at once.
class AdditiveWorkCtr {
 public:
  static AdditiveWorkCtr& Instance();

  void AddTask(int kind, std::string value, std::string value2 = {});
  // A task is waiting and none is running.
  bool CanRun() const { return !running() && !AllTask.empty(); }
  // Starts the oldest task, if one can run.
  bool RunTask();
  // Lets the next task run.
  void FinishTask();
  bool running() const { return CurrentTask && CurrentTask->IsRun; }

  std::deque<AdditiveTask> AllTask;
  std::optional<AdditiveTask> CurrentTask;

 private:
  void DoRunTask() const;
};

}  // namespace plinkora::game
