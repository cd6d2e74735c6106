#pragma once

#include <string>

namespace plinkora::backend {

class Tavoro;

// Starts the push plug-in and asks the player's permission to notify.
class TavoroOneSignalExtensions {
 public:
  static void InitOneSignal(Tavoro& tavoro, const std::string& appId);
};

}  // namespace plinkora::backend
