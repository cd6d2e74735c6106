/*
 * Supplies device facts and services, from the engine's Device in the base class and through
 * static Java calls in the Android adapter. Most Android getters go through AskUntilKnown, which
 * remembers answers in engine-owned maps. The device id is settled by the base class in GetUDID,
 * with GetUdidInternal as the step that an adapter can replace. The advertising id takes another
 * path: it is requested here and comes back later through SetIdfa.
 */
#include "framework/runtime/telemetry/native_adapter.h"

#include <variant>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/persist/persist_helper.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/io/device.h"
#include "platform/plugins/java_bridge.h"

namespace plinkora::framework {
namespace {

constexpr std::string_view kDeviceUtil = "com.vellix.plugin.DeviceUtil";
constexpr std::string_view kVellixTool = "com.vellix.plugin.VellixTool";
constexpr int kLongShakeMillis = 30;
constexpr int kLongShakeAmplitude = 30;

// By method name; shared by all adapters.
template <class T>
struct JavaAnswers {
  // Each answer type T has a map of its own, so one method asked for as two types is stored twice.
  ExDictionary<std::string, T> known;
};

// Java's null is the default value.
template <class T>
T Ask(const std::string& method) {
  const JavaValue answer = JavaBridge::Instance().CallStatic(kDeviceUtil, method, {});
  // T must be the type that Java really returns, because std::get throws std::bad_variant_access
  // on any other.
  return std::holds_alternative<std::monostate>(answer) ? T{} : std::get<T>(answer);
}

template <class T = std::string>
T AskUntilKnown(const std::string& method) {
  T& answer = EngineOwned<JavaAnswers<T>>().known.GetOrAdd(method);
  // An empty text or a 0 counts as not yet known: a version code of 0 is asked for again at the
  // next call, while a 7 is kept.
  if (answer == T{}) answer = Ask<T>(method);
  return answer;
}

}  // namespace

std::string DefaultNativeAdapter::GetBundleId() { return Device::Instance().packageId; }

std::string DefaultNativeAdapter::GetVersionName() { return Device::Instance().appVersion; }

std::string DefaultNativeAdapter::GetUDID() {
  // The saved id comes before any new one, so the id stays the same across restarts even if the
  // platform would now answer differently.
  if (mUUID.empty()) mUUID = PersistHelper::LoadUDID();
  if (!mUUID.empty()) return mUUID;
  mUUID = GetUdidInternal();
  // Reached when the adapter has no id of its own, as with the base class, whose GetUdidInternal
  // gives an empty text.
  if (mUUID.empty()) mUUID = Device::Instance().id;
  PersistHelper::SaveUDID(mUUID);
  return mUUID;
}

void AndroidNativeAdapter::ShakePhone(int64_t millis, int amplitude) {
  JavaBridge::Instance().CallStatic(kVellixTool, "ShakePhone", {millis, amplitude});
}

void AndroidNativeAdapter::LongShakePhone() { ShakePhone(kLongShakeMillis, kLongShakeAmplitude); }

void AndroidNativeAdapter::SendEmail(const std::string& to, const std::string& content) {
  JavaBridge::Instance().CallStatic(kVellixTool, "OpenEmail", {to, content});
}

std::string AndroidNativeAdapter::GetLocation() { return AskUntilKnown("StartLocation"); }

std::string AndroidNativeAdapter::GetLanguage() { return AskUntilKnown("GetLanguage"); }

std::string AndroidNativeAdapter::GetBundleId() { return AskUntilKnown("GetBundleID"); }

std::string AndroidNativeAdapter::GetTimeZone() { return AskUntilKnown("GetTimeZone"); }

std::string AndroidNativeAdapter::GetVersionName() { return AskUntilKnown("GetVersionName"); }

int AndroidNativeAdapter::GetVersionCode() { return AskUntilKnown<int32_t>("GetVersionCode"); }

std::string AndroidNativeAdapter::GetMacAddress() { return AskUntilKnown("GetMacAddress"); }

std::string AndroidNativeAdapter::GetAndroidId() { return AskUntilKnown("GetAndroidId"); }

std::string AndroidNativeAdapter::GetIdfa() {
  // While the id is empty, each call sends another request and returns at once. The answer comes
  // in through PluginMessageHandler, which passes it to SetIdfa.
  if (!mIdfa.empty()) return mIdfa;
  JavaBridge::Instance().CallStatic(kDeviceUtil, "GetGAID", {});
  return {};
}

std::string AndroidNativeAdapter::GetUdidInternal() {
  // This uses Ask and not AskUntilKnown, since GetUDID already keeps and saves the result.
  mUUID = Ask<std::string>("GetUUID");
  Log::Info("VB___mUUID " + mUUID);
  return mUUID;
}

std::string PcNativeAdapter::GetIdfa() { return "editor_idfa_" + Device::Instance().id; }

std::string PcNativeAdapter::GetUdidInternal() { return "editor_udid_" + Device::Instance().id; }

}  // namespace plinkora::framework
