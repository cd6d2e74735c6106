#pragma once

#include <string>

#include "platform/core/engine_owned.h"

namespace plinkora {

// The service that collects crashes and unhandled exceptions.
class CrashReportPlugin {
 public:
  virtual ~CrashReportPlugin() = default;

  static CrashReportPlugin& Instance() { return Installed<CrashReportPlugin>(); }

  virtual void Init(const std::string& appId) = 0;
  // From now on each exception that the engine catches is reported.
  virtual void InstallExceptionHandler() = 0;
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace plinkora
