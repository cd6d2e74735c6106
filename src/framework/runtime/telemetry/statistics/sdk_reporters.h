#pragma once

#include <string>

#include "framework/runtime/telemetry/statistics/event_reporter.h"

namespace plinkora::framework {

// Passes events to the attribution service's adapter, when the build has one.
class AppsflyerReporter final : public EventReporter {
 public:
  using EventReporter::Report;
  void Report(const EventerArgs& args) override;
  void ReportPurchase(const std::string& amount);
};

// Passes event names to the analytics service's adapter, when the build has one.
class FirbaseReporter final : public EventReporter {
 public:
  using EventReporter::Report;
  void Report(const EventerArgs& args) override;
};

}  // namespace plinkora::framework
