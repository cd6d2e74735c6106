/*
 * Prints log lines to standard error and hands them to one listener. Everything goes through
 * Write, which also copes with there being no log: lines from Warning up are still printed, but no
 * listener hears them. Exception writes its line first, so the text is out before the count and
 * the event.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>

#include "platform/core/engine_owned.h"

namespace plinkora {
namespace {

void Print(Severity severity, std::string_view line) {
  // Indexed by Severity, so the order must match the enum; Silent has no label, and at() throws
  // for it.
  constexpr std::array kLabels{"debug", "info", "warning", "error"};
  const std::string text = fmt::format("{}: {}\n", kLabels.at(static_cast<size_t>(severity)), line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

Log& Log::Instance() { return EngineOwned<Log>(); }

void Log::Write(Severity severity, std::string_view line) {
  Log* log = FindEngineOwned<Log>();
  if (severity >= (log ? log->threshold_.load() : Severity::Warning)) Print(severity, line);
  if (log == nullptr) return;
  // The listener runs with this mutex held, so it must neither log nor set a listener itself.
  const std::lock_guard lock(log->mutex_);
  if (log->listener_) log->listener_(severity, line);
}

void Log::Exception(std::string_view where, const std::exception_ptr& error) {
  const std::string line = fmt::format("unhandled exception in {}: {}", where, Describe(error));
  Error(line);
  Log* log = FindEngineOwned<Log>();
  if (log == nullptr) return;
  ++log->exceptionCount_;
  try {
    log->onException.Raise(line);
  } catch (...) {
    Error("reporting it failed too: " + Describe(std::current_exception()));
  }
}

void Log::SetListener(Listener listener) {
  const std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' passes over scopes inside template arguments: "a::Box<b::C>"
  // gives "Box<b::C>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace plinkora
