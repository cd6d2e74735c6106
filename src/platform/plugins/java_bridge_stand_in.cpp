/*
 * Answers static Java calls from the device facts. CallStatic first looks for an answer, throws
 * when there is none, and otherwise records the call and returns it. The advertising id takes a
 * second path: GetGAID returns nothing, and the id follows as a posted message to a named node.
 */
#include "platform/plugins/java_bridge_stand_in.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/scheduler.h"
#include "platform/io/device.h"

namespace plinkora {
namespace {

constexpr std::string_view kDeviceUtil = "com.vellix.plugin.DeviceUtil";
constexpr std::string_view kVellixTool = "com.vellix.plugin.VellixTool";
constexpr int32_t kVersionCode = 1;
constexpr int kAdvertisingIdCommand = 2;

}  // namespace

JavaValue JavaBridgeStandIn::CallStatic(std::string_view className, std::string_view method,
                                        std::vector<JavaValue> arguments) {
  // There are two kinds of nothing here: an empty optional means an unknown method, while an
  // optional that holds an empty JavaValue is the result of a void method.
  std::optional<JavaValue> answer;
  if (className == kDeviceUtil) answer = AnswerDeviceUtil(method);
  if (className == kVellixTool && (method == "OpenEmail" || method == "ShakePhone")) {
    answer.emplace();
  }
  // Thrown before the call is recorded, so calls() lists answered calls alone.
  if (!answer) throw std::runtime_error(fmt::format("no Java method {}.{}", className, method));

  // "com.vellix.plugin.VellixTool" is cut to "VellixTool".
  const std::string_view simpleName = className.substr(className.rfind('.') + 1);
  calls_.push_back({fmt::format("{}.{}", simpleName, method), std::move(arguments)});
  return *answer;
}

JavaObject JavaBridgeStandIn::CurrentActivity() { return JavaObject{1}; }

JavaLocale JavaBridgeStandIn::ActivityLocale() {
  const Device& device = Device::Instance();
  // Without a region the tag is just "pt", not "pt-".
  if (device.region.empty()) return {device.language, device.language};
  return {device.language, device.language + "-" + device.region};
}

std::string JavaBridgeStandIn::DefaultDisplayLanguage() { return Device::Instance().languageName; }

void JavaBridgeStandIn::StartViewIntent(std::string_view address, std::string_view package) {
  calls_.push_back({"Activity.startActivity", {std::string(address), std::string(package)}});
}

std::optional<JavaValue> JavaBridgeStandIn::AnswerDeviceUtil(std::string_view method) {
  const Device& device = Device::Instance();
  if (method == "GetLanguage") return ActivityLocale().tag;
  if (method == "GetBundleID") return device.packageId;
  if (method == "GetTimeZone") return device.timeZone;
  if (method == "GetVersionName") return device.appVersion;
  if (method == "GetVersionCode") return kVersionCode;
  if (method == "GetAndroidId" || method == "GetUUID") return device.id;
  // An empty String, not the empty JavaValue, so a caller that reads the result as a string still
  // finds one.
  if (method == "GetMacAddress" || method == "StartLocation") return std::string();
  if (method != "GetGAID") return std::nullopt;
  // Posted, so the message does not arrive inside the Java call that asked for it.
  SendAdvertisingIdLater();
  return JavaValue();
}

void JavaBridgeStandIn::SendAdvertisingIdLater() {
  Scheduler::Instance().Post(messages_, [] {
    const Json message = {{"cmd", kAdvertisingIdCommand}, {"gaid", Device::Instance().id}};
    DeliverJavaMessage("[Harlux]", "OnReceiveAndroidData", DumpJson(message));
  });
}

}  // namespace plinkora
