/*
 * Sends the push-open event with the arguments for the attribution service and the server.
 */
#include "framework/runtime/telemetry/statistics/common_receiver.h"

#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/telemetry/statistics/event_reporter.h"

namespace plinkora::framework {

void CommonReceiver::PushOpenHandler() {
  // The lock is taken before Send, whose StartOnce can call back here; the nested call then
  // returns at once.
  if (!VellixApp::Instance().isPushOpen || BoolLock::Enter("PushOpenHandler")) return;
  EventReporter::Send(EventReporter::ServerArgs(std::string(StatisticEventName::kOpenPush)));
}

}  // namespace plinkora::framework
