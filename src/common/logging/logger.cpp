/*
 * Write filters a line by the threshold and sends it to the hook for its level; EngineLogger's
 * hooks format it and pass it to the engine log.
 */
#include "common/logging/logger.h"

#include <fmt/format.h>

#include "platform/core/engine_owned.h"
#include "platform/core/log.h"

namespace plinkora::common {
namespace {

// Inside a logger, `Log` names its own operation.
using Console = plinkora::Log;

}  // namespace

void LoggerAbstract::Write(LogLevel level, std::string_view format, fmt::format_args args) {
  // None or a value outside the enum counts as Trace, so no line can pass a threshold of None,
  // which lies above Critical.
  if (level < LogLevel::Trace || level >= LogLevel::None) level = LogLevel::Trace;
  if (threshold_ > level) return;

  // Line only refers to the caller's text and values, so a hook must use it before it returns.
  const Line line{Tag, format, args};
  switch (level) {
    case LogLevel::Debug:
      return LogDebugInternal(line);
    case LogLevel::Information:
      return LogInformationInternal(line);
    case LogLevel::Warning:
      return LogWarningInternal(line);
    case LogLevel::Error:
      return LogErrorInternal(line);
    case LogLevel::Critical:
      return LogCriticalInternal(line);
    default:
      return LogTraceInternal(line);
  }
}

std::string EngineLogger::Format(const Line& line) {
  const std::string prefix = line.tag.empty() ? "" : fmt::format("[{}] ", line.tag);
  try {
    // Without a first argument the format is not parsed, so an error text such as "bad {x}" comes
    // out unchanged.
    if (line.args.get(0)) return prefix + fmt::vformat(line.format, line.args);
  } catch (const fmt::format_error&) {
    // Logging must not fail its caller, and the bare format still says what happened.
  }
  return prefix + std::string(line.format);
}

// The engine log gets three kinds of line: Trace and Debug arrive as Info, and Critical as Error.
void EngineLogger::LogTraceInternal(const Line& line) { Console::Info(Format(line)); }
void EngineLogger::LogDebugInternal(const Line& line) { Console::Info(Format(line)); }
void EngineLogger::LogInformationInternal(const Line& line) { Console::Info(Format(line)); }
void EngineLogger::LogWarningInternal(const Line& line) { Console::Warning(Format(line)); }
void EngineLogger::LogErrorInternal(const Line& line) { Console::Error(Format(line)); }
void EngineLogger::LogCriticalInternal(const Line& line) { Console::Error(Format(line)); }

EmptyLogger& EmptyLogger::Instance() { return EngineOwned<EmptyLogger>(); }

}  // namespace plinkora::common
