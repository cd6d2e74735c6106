#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>

#include "framework/runtime/core/ve_game_exception.h"

namespace plinkora::framework {

// The framework's voice in the engine log. It keeps no state and is safe on any thread.
class QLogger {
 public:
  // A line stamped with the local time and the frame. Errors end with the stack trace.
  static void Debug(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void LogEx(const std::exception& error, std::string_view message = {});
  // Only texts are logged.
  template <class Object>
  requires(!std::convertible_to<Object, std::string_view>) static void Debug(const Object&) {}

  // Without the stamp.
  static void DebugNoTime(std::string_view message);
  static void Line(std::string_view message) { DebugNoTime(message); }
  static void Editor(std::string_view message) { DebugNoTime(message); }
  static void ErrorNoTime(std::string_view message);

  // The channels: a prefix that is easy to search for, and no stamp.
  static void Ad(std::string_view message) { Channel("Q_AD=", message); }
  static void UI(std::string_view message) { Channel("Q_UI=", message); }
  static void Sdk(std::string_view message) { Channel("Q_SDK=", message); }
  static void Asset(std::string_view message) { Channel("Q_ASSET=", message); }
  static void Updater(std::string_view message) { Channel("Q_UPDATE=", message); }

  // Throws a VeGameException whose message is "VB_" and the text.
  [[noreturn]] static void ToEx(std::string_view text);
  // The stamped line, as in "14:3:7.45-3: [Orvek] -->message".
  static std::string GetLogFormat(std::string_view message);

  // Runs a caller's code, and logs a `Caught` that it throws through LogEx; anything else passes
  // on. False when it logged one.
  template <class Caught = std::exception>
  static bool Guard(std::invocable auto&& call, std::string_view message = {}) {
    try {
      call();
      return true;
    } catch (const Caught& error) {
      LogEx(error, message);
      return false;
    }
  }

 private:
  static void Channel(std::string_view prefix, std::string_view message);
};

}  // namespace plinkora::framework
