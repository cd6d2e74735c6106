#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/plugins/java_bridge.h"

namespace plinkora {

// The Java side of a machine that has none. It answers from the device facts; e-mail, vibration,
// location and view intents are only recorded.
class JavaBridgeStandIn final : public JavaBridge {
 public:
  struct Call {
    // The class's simple name and the method, as in "VellixTool.ShakePhone".
    std::string method;
    std::vector<JavaValue> arguments;

    friend bool operator==(const Call&, const Call&) = default;
  };

  JavaValue CallStatic(std::string_view className, std::string_view method,
                       std::vector<JavaValue> arguments) override;
  JavaObject CurrentActivity() override;
  JavaLocale ActivityLocale() override;
  std::string DefaultDisplayLanguage() override;
  std::optional<std::string> AdvertisingId() override { return std::nullopt; }
  // Recorded as "Activity.startActivity" with the address and the package.
  void StartViewIntent(std::string_view address, std::string_view package) override;

  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::optional<JavaValue> AnswerDeviceUtil(std::string_view method);
  void SendAdvertisingIdLater();

  std::vector<Call> calls_;
  Owner messages_;
};

}  // namespace plinkora
