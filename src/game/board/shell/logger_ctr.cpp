/*
 * Passes event names to the analytics client and checks a stored count against a fixed list.
 */
#include "game/board/shell/logger_ctr.h"

#include <algorithm>
#include <tuple>

#include "backend/tavoro.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {

void LoggerCtr::LogEvent(const std::string& message) {
  std::ignore = backend::Tavoro::Application().LogEvent(message);
}

bool LoggerCtr::CheckSlotsEvent() {
  // Binary search needs SlotsEventTrigger to stay in ascending order.
  return std::ranges::binary_search(SlotsEventTrigger,
                                    StoredSettings::Instance().GetInt("slots_trigger"));
}

}  // namespace plinkora::game
