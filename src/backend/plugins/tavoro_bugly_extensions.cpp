#include "backend/plugins/tavoro_bugly_extensions.h"

#include <utility>

#include "backend/tavoro.h"
#include "platform/core/engine_owned.h"
#include "platform/plugins/crash_reports.h"

namespace plinkora::backend {

void TavoroBuglyExtensions::InitBugly(Tavoro& tavoro, const std::string& appId,
                                      bool enableExceptionHandler) {
  if (std::exchange(EngineOwned<TavoroBuglyExtensions>().inited_, true)) return;
  tavoro.OnInitialSuccessed.Subscribe(tavoro, OnInitialSuccessed);
  CrashReportPlugin::Instance().Init(appId);
  if (enableExceptionHandler) CrashReportPlugin::Instance().InstallExceptionHandler();
}

void TavoroBuglyExtensions::OnInitialSuccessed(const std::string& tavoroId) {
  CrashReportPlugin::Instance().SetUserId(tavoroId);
}

}  // namespace plinkora::backend
