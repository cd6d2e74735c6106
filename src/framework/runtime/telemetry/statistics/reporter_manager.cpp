/*
 * Puts the statistics hub on the None channel at Init, which also drops reporters registered
 * earlier.
 */
#include "framework/runtime/telemetry/statistics/reporter_manager.h"

namespace plinkora::framework {

ReporterManager& ModuleHub::Reporter() { return Get<ReporterManager>(); }

void ReporterManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) EventReporter::SetChannel(EventSendChannel::None);
}

}  // namespace plinkora::framework
