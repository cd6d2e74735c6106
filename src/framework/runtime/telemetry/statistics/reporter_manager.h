#pragma once

#include <string>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/telemetry/statistics/event_reporter.h"

namespace plinkora::framework {

// The module in front of the statistics hub. It starts with no channel, so nothing is reported
// until the app chooses its channels.
class ReporterManager final : public VeGameModule {
 public:
  void SetReportUrl(const std::string& url) { EventReporter::SetReportUrl(url); }
  void InitChannel(EventSendChannel set) { EventReporter::SetChannel(set); }
  void Send(const std::string& name) { EventReporter::Send(name); }
  void Send(const EventerArgs& args) { EventReporter::Send(args); }
  EventerArgs DefaultArgs(const std::string& name) { return EventReporter::DefaultArgs(name); }
  EventerArgs ServerArgs(const std::string& name) { return EventReporter::ServerArgs(name); }
  EventerArgs AppsflyerArgs(const std::string& name) { return EventReporter::AppsflyerArgs(name); }

  void OnEvent(ModuleState state) override;
};

}  // namespace plinkora::framework
