#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/engine_owned.h"

namespace plinkora {

// An argument or result of a Java method: nothing (void or null), an int, a long or a String.
using JavaValue = std::variant<std::monostate, int32_t, int64_t, std::string>;

// A reference that only the Java side can look into.
enum class JavaObject : uintptr_t { Null = 0 };

struct JavaLocale {
  // As in "pt" and "pt-BR".
  std::string language;
  std::string tag;
};

// What the app asks of the Java side of an Android phone. A call that fails there throws
// std::runtime_error. Main thread only.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  static JavaBridge& Instance() { return Installed<JavaBridge>(); }

  // `className` is the full, dotted name.
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::vector<JavaValue> arguments) = 0;

  virtual JavaObject CurrentActivity() = 0;
  // The locale that the current activity is configured with.
  virtual JavaLocale ActivityLocale() = 0;
  // The default locale's language as US English names it, as in "Portuguese".
  virtual std::string DefaultDisplayLanguage() = 0;
  // The id of the phone's advertising service, or nothing when it gives none.
  virtual std::optional<std::string> AdvertisingId() = 0;
  // Starts a view intent for `address`, restricted to `package`, from the current activity.
  virtual void StartViewIntent(std::string_view address, std::string_view package) = 0;
};

// A component that the Java side can call by the name of its top node and a method name.
class JavaMessageReceiver {
 public:
  virtual ~JavaMessageReceiver() = default;
  virtual void OnJavaMessage(std::string_view method, const std::string& text) = 0;
};

// Hands a message from the Java side to every receiver on the top node of that name.
void DeliverJavaMessage(std::string_view nodeName, std::string_view method,
                        const std::string& text);

}  // namespace plinkora
