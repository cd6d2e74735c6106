#pragma once

#include <array>
#include <string>

namespace plinkora::game {

// The game's one door to analytics.
struct LoggerCtr {
  static constexpr std::array SlotsEventTrigger{1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100};

  // Logs an event with no parameters, without waiting for it.
  static void LogEvent(const std::string& message);
  // Whether the stored slots count is one of the triggers. It changes nothing.
  static bool CheckSlotsEvent();
};

}  // namespace plinkora::game
