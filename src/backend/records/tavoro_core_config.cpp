#include "backend/records/tavoro_core_config.h"

namespace plinkora::backend {

common::TextList TavoroCoreConfig::GetEnabledEvents(
    const std::string& logEventReporterProvider) const {
  if (!EnabledEvents) return {};
  for (const auto& [name, events] : *EnabledEvents) {
    if (name == logEventReporterProvider) return events.value_or(common::TextList());
  }
  return {};
}

}  // namespace plinkora::backend
