#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace plinkora::common {

enum class LogLevel { Trace, Debug, Information, Warning, Error, Critical, None };

// A threshold and one call per level. With values, "{0}", "{1}" and so on in the format stand for
// them; without, the text is written as it is, braces included.
class ILogger {
 public:
  virtual ~ILogger() = default;

  // A line passes when the threshold is at or below its level.
  virtual LogLevel EnableLogLevel() const = 0;
  virtual void SetEnableLogLevel(LogLevel threshold) = 0;

  void Log(LogLevel level, std::string_view format, const auto&... args) {
    Write(level, format, fmt::make_format_args(args...));
  }
  void LogTrace(std::string_view format, const auto&... args) {
    Log(LogLevel::Trace, format, args...);
  }
  void LogDebug(std::string_view format, const auto&... args) {
    Log(LogLevel::Debug, format, args...);
  }
  void LogInformation(std::string_view format, const auto&... args) {
    Log(LogLevel::Information, format, args...);
  }
  void LogWarning(std::string_view format, const auto&... args) {
    Log(LogLevel::Warning, format, args...);
  }
  void LogError(std::string_view format, const auto&... args) {
    Log(LogLevel::Error, format, args...);
  }
  void LogCritical(std::string_view format, const auto&... args) {
    Log(LogLevel::Critical, format, args...);
  }

 private:
  virtual void Write(LogLevel level, std::string_view format, fmt::format_args args) = 0;
};

// Tests the threshold and leaves the output to one hook per level.
class LoggerAbstract : public ILogger {
 public:
  LogLevel EnableLogLevel() const final { return threshold_; }
  void SetEnableLogLevel(LogLevel threshold) final { threshold_ = threshold; }

  // Written in square brackets before each line.
  std::string Tag;

 protected:
  struct Line {
    std::string_view tag;
    std::string_view format;
    fmt::format_args args;
  };

  virtual void LogCriticalInternal(const Line& line) = 0;
  virtual void LogDebugInternal(const Line& line) = 0;
  virtual void LogErrorInternal(const Line& line) = 0;
  virtual void LogInformationInternal(const Line& line) = 0;
  virtual void LogTraceInternal(const Line& line) = 0;
  virtual void LogWarningInternal(const Line& line) = 0;

 private:
  void Write(LogLevel level, std::string_view format, fmt::format_args args) final;

  LogLevel threshold_ = LogLevel::Trace;
};

// Writes to the engine log.
class EngineLogger final : public LoggerAbstract {
 private:
  static std::string Format(const Line& line);

  void LogCriticalInternal(const Line& line) override;
  void LogDebugInternal(const Line& line) override;
  void LogErrorInternal(const Line& line) override;
  void LogInformationInternal(const Line& line) override;
  void LogTraceInternal(const Line& line) override;
  void LogWarningInternal(const Line& line) override;
};

// Stands in wherever no logger is registered.
class EmptyLogger final : public LoggerAbstract {
 public:
  static EmptyLogger& Instance();

 private:
  void LogCriticalInternal(const Line& /*line*/) override {}
  void LogDebugInternal(const Line& /*line*/) override {}
  void LogErrorInternal(const Line& /*line*/) override {}
  void LogInformationInternal(const Line& /*line*/) override {}
  void LogTraceInternal(const Line& /*line*/) override {}
  void LogWarningInternal(const Line& /*line*/) override {}
};

}  // namespace plinkora::common
