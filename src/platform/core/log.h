#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/event.h"

namespace plinkora {

enum class Severity { Debug, Info, Warning, Error, Silent };

// The engine log. Lines go to standard error. Writing is safe on any thread, and works while no
// app is running too.
class Log {
 public:
  using Listener = std::function<void(Severity, std::string_view)>;

  static Log& Instance();

  static void Write(Severity severity, std::string_view line);
  static void Debug(std::string_view line) { Write(Severity::Debug, line); }
  static void Info(std::string_view line) { Write(Severity::Info, line); }
  static void Warning(std::string_view line) { Write(Severity::Warning, line); }
  static void Error(std::string_view line) { Write(Severity::Error, line); }
  // Logs an exception that nothing handled, and counts it. `where` names what was running.
  static void Exception(std::string_view where, const std::exception_ptr& error);

  // Lines below the threshold are not printed.
  void SetThreshold(Severity threshold) { threshold_ = threshold; }
  // Sees every line, printed or not.
  void SetListener(Listener listener);
  int exceptionCount() const { return exceptionCount_; }

  // Raised with the text of each unhandled exception; the crash reporter listens here.
  Event<const std::string&> onException;

 private:
  std::atomic<Severity> threshold_ = Severity::Warning;
  std::atomic<int> exceptionCount_ = 0;
  std::mutex mutex_;
  Listener listener_;
};

// The message of an exception.
std::string Describe(const std::exception_ptr& error);
// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

// Runs code that the engine calls back: what it throws is logged, and the frame goes on.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
  try {
    call();
  } catch (...) {
    Log::Exception(where, std::current_exception());
  }
}

}  // namespace plinkora
