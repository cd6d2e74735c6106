#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/telemetry/native_adapter.h"
#include "platform/plugins/java_bridge.h"

namespace plinkora::framework {

// The module in front of the native adapter, which is the Android one on every platform.
class PluginManager final : public VeGameModule {
 public:
  void ShakePhone(int64_t millis, int amplitude) { mAdapter->ShakePhone(millis, amplitude); }
  void LongShakePhone() { mAdapter->LongShakePhone(); }
  void ShakePhoneSequence(int64_t millis, int amplitude, int count) {
    mAdapter->ShakePhoneSequence(millis, amplitude, count);
  }
  void ShakeStop() { mAdapter->ShakeStop(); }
  void SendEmail(const std::string& to, const std::string& content) {
    mAdapter->SendEmail(to, content);
  }
  void CallNative(PluginCmd cmd) { mAdapter->CallNative(cmd); }
  void CallNative(PluginCmd cmd, int param1, int param2) {
    mAdapter->CallNative(cmd, param1, param2);
  }

  std::string GetLocation() { return mAdapter->GetLocation(); }
  std::string GetLanguage() { return mAdapter->GetLanguage(); }
  std::string GetBundleId() { return mAdapter->GetBundleId(); }
  std::string GetTimeZone() { return mAdapter->GetTimeZone(); }
  std::string GetVersionName() { return mAdapter->GetVersionName(); }
  int GetVersionCode() { return mAdapter->GetVersionCode(); }
  std::string GetUDID() { return mAdapter->GetUDID(); }
  std::string GetIdfa() { return mAdapter->GetIdfa(); }
  void SetIdfa(std::string idfa) { mAdapter->SetIdfa(std::move(idfa)); }
  std::string GetLaunchData() { return mAdapter->GetLaunchData(); }
  std::string GetMacAddress() { return mAdapter->GetMacAddress(); }

  void ShowDebugInfo() {}
  JavaObject curActivity();

  void OnEvent(ModuleState state) override;

 private:
  DefaultNativeAdapter* mAdapter = nullptr;
  JavaObject sAndroidObj = JavaObject::Null;
};

// Decodes what the native side sends: a JSON object whose "cmd" is a PluginCmd, as a number or a
// text. A bad message is logged and changes nothing.
class PluginMessageHandler {
 public:
  // Only PluginCmd::Idfa is acted on.
  static void OnReceiveAndroidMessage(const std::string& text);
  // No command is acted on.
  static void OnReceiveiOSMessage(const std::string& text);
};

}  // namespace plinkora::framework
