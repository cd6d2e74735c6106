/*
 * Records the setup calls and the exception texts in separate lists; reports come in once
 * InstallExceptionHandler has subscribed.
 */
#pragma once

#include <deque>
#include <string>

#include "platform/core/handle.h"
#include "platform/plugins/call_record.h"
#include "platform/plugins/crash_reports.h"

namespace plinkora {

// Keeps the reports in memory and sends them nowhere.
class CrashReportStandIn final : public CrashReportPlugin {
 public:
  void Init(const std::string& appId) override { calls_.Add("Init " + appId); }
  void InstallExceptionHandler() override;
  void SetUserId(const std::string& id) override { calls_.Add("SetUserId " + id); }

  const std::deque<std::string>& calls() const { return calls_.all(); }
  const std::deque<std::string>& reports() const { return reports_.all(); }

 private:
  CallRecord<std::string> calls_;
  CallRecord<std::string> reports_;
  // Members are destroyed in reverse order, so this one goes before reports_, which the subscribed
  // handler writes to.
  Owner handler_;
};

}  // namespace plinkora
