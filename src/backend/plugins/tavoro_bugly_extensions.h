#pragma once

#include <string>

namespace plinkora::backend {

class Tavoro;

// Starts the crash-report plug-in, and gives it the account id once there is one.
class TavoroBuglyExtensions {
 public:
  // Only the first call of a run does anything.
  static void InitBugly(Tavoro& tavoro, const std::string& appId,
                        bool enableExceptionHandler = true);

 private:
  static void OnInitialSuccessed(const std::string& tavoroId);

  bool inited_ = false;
};

}  // namespace plinkora::backend
