#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/core/task.h"

namespace plinkora::game {

// A kind of wait that any number of routines can begin, any number of times.
struct Yielder {
  std::function<Task<>()> Begin;
};
using YielderRef = std::shared_ptr<const Yielder>;

// Keeps one Yielder for each distinct delay.
class Yielders {
 public:
  static Yielders& Instance();
  // Begins the shared wait of that many seconds.
  static Task<> Pause(float seconds) { return Instance().GetWaitForSeconds(seconds)->Begin(); }

  YielderRef GetWaitForSeconds(float seconds);
  YielderRef EndOfFrame();
  YielderRef FixedStep();
  void ClearWaitForSeconds() { waitForSecondsYielders_.clear(); }

  int requestCount() const { return internalCounter_; }

  // When off, every request makes a new Yielder.
  bool Enabled = true;

 private:
  YielderRef Share(YielderRef& cached, std::function<Task<>()> begin);

  int internalCounter_ = 0;
  YielderRef endOfFrame_;
  YielderRef fixedStep_;
  std::map<float, YielderRef> waitForSecondsYielders_;
};

}  // namespace plinkora::game
