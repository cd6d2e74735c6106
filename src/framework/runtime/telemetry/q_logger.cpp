/*
 * Formats the framework's messages and passes them to the engine log. Debug, Warning and Error put
 * a stamp in front through GetLogFormat, while the NoTime methods and the channels skip it. Both
 * error paths end in ErrorNoTime, which appends the stack trace, and LogEx goes through Error so
 * that an exception gets the stamp as well.
 */
#include "framework/runtime/telemetry/q_logger.h"

#include <chrono>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "framework/runtime/core/string_builder_pool.h"
#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/core/stack_trace.h"

namespace plinkora::framework {
namespace {

constexpr size_t kLineCapacity = 256;
constexpr int kFrameStampPeriod = 999;

void AppendStamp(std::string& line, const Clock& clock) {
  const std::chrono::milliseconds now(clock.LocalMillis());
  // Taking off the whole days leaves the time since local midnight, which hh_mm_ss splits into its
  // parts.
  const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
  // The numbers are not padded, and the frame wraps to 0 to 998: 14:03:07.045 in frame 1002
  // becomes "14:3:7.45-3".
  fmt::format_to(std::back_inserter(line), "{}:{}:{}.{}-{}: [Orvek] -->", time.hours().count(),
                 time.minutes().count(), time.seconds().count(), time.subseconds().count(),
                 clock.frameCount() % kFrameStampPeriod);
}

}  // namespace

void QLogger::Debug(std::string_view message) { Log::Info(GetLogFormat(message)); }

void QLogger::Warning(std::string_view message) { Log::Warning(GetLogFormat(message)); }

void QLogger::Error(std::string_view message) { ErrorNoTime(GetLogFormat(message)); }

void QLogger::LogEx(const std::exception& error, std::string_view message) {
  // Only the framework's own exception knows where it was thrown.
  const auto* own = dynamic_cast<const VeGameException*>(&error);
  // For a VeGameException the line holds two traces, the one from the throw and then the one that
  // ErrorNoTime adds for this call.
  Error(fmt::format("{} {} {}", message, error.what(), own ? own->stackTrace() : ""));
}

void QLogger::DebugNoTime(std::string_view message) { Log::Info(message); }

void QLogger::ErrorNoTime(std::string_view message) {
  Log::Error(fmt::format("{} {}", message, CurrentStackTrace()));
}

void QLogger::ToEx(std::string_view text) { throw VeGameException(fmt::format("VB_{}", text)); }

std::string QLogger::GetLogFormat(std::string_view message) {
  std::string line = StringBuilderPool::Aquire(kLineCapacity);
  // Logging must work while no app is running, too.
  if (const Clock* clock = FindEngineOwned<Clock>()) {
    AppendStamp(line, *clock);
  } else {
    // A temporary Clock provides the stamp when the engine owns none.
    AppendStamp(line, Clock());
  }
  line += message;
  return StringBuilderPool::GetString(std::move(line));
}

void QLogger::Channel(std::string_view prefix, std::string_view message) {
  Log::Info(fmt::format("{}{}", prefix, message));
}

}  // namespace plinkora::framework
