/*
 * Subscribes to the log's exception event and keeps each text it raises in memory as a report.
 */
#include "platform/plugins/crash_reports_stand_in.h"

#include "platform/core/log.h"

namespace plinkora {

void CrashReportStandIn::InstallExceptionHandler() {
  calls_.Add("InstallExceptionHandler");
  Log::Instance().onException.Resubscribe(handler_,
                                          [this](const std::string& text) { reports_.Add(text); });
}

}  // namespace plinkora
