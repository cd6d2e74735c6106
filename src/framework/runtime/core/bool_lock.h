#pragma once

#include <string>

namespace plinkora::framework {

// Named flags that outlive a reset of the framework. Main thread only.
//
//   if (BoolLock::Enter("VellixSDKInit")) return;  // Done before.
class BoolLock {
 public:
  // The flag's value. A new name gives false, and is true from then on.
  static bool Enter(const std::string& name);
  // Both ignore a name that was never entered.
  static void Lock(const std::string& name);
  static void Exit(const std::string& name);
  static bool Contains(const std::string& name);
};

}  // namespace plinkora::framework
