#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/task.h"

namespace plinkora::framework {

// Hands out waits that any number of routines can share and use again. Main thread only.
//
//   auto pause = (*YieldTool::GetWaitForSeconds(0.5f))();
//   co_await pause;
class YieldTool {
 public:
  // Each call of it begins one wait.
  using Wait = std::shared_ptr<const std::function<Task<>()>>;

  YieldTool();
  static YieldTool& Instance();

  static Wait EndOfFrame();
  // Until the frame of the next fixed step.
  static Wait FixedStep();
  // In game seconds. Durations that differ by a hundred-thousandth or less share one wait.
  static Wait GetWaitForSeconds(float seconds);
  static void ClearWaitForSeconds();

  // When false, every request makes a new wait.
  bool enabled = true;

 private:
  Wait sEndOfFrame;
  Wait fixedStep_;
  std::vector<std::pair<float, Wait>> sWaitForSecondsYielders;
};

}  // namespace plinkora::framework
