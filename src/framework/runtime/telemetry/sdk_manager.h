#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/shared_event.h"
#include "framework/runtime/telemetry/adapter_hub.h"
#include "framework/runtime/telemetry/game_settings.h"

namespace plinkora::framework {

// The module that gathers the SDK adapters which the build has, and keeps VellixApp's organic and
// push flags in step with what they report on the event bus.
class SdkManager final : public VeGameModule {
 public:
  // Initialises the adapters, once in the life of the app.
  void Init();

  // To every adapter that takes statistics. An empty name is ignored.
  void TrackEvent(const std::string& name) { Track(name); }
  void TrackEvent(const std::string& name, const std::string& json) { Track(name, json); }
  void TrackEvent(const std::string& name, const EventValues& values) { Track(name, values); }

  // Each gives null when the build has no such adapter.
  static IStatisticSdk* GetEvent(GameSettingNames name);
  static IConversionSdk* GetConversion(GameSettingNames name);
  static ILoginSdk* GetLogin(GameSettingNames /*name*/) { return nullptr; }
  static IShareSdk* GetShare(GameSettingNames /*name*/) { return nullptr; }
  static std::optional<std::string> GetAppsflyerId();
  // For the push service.
  static void SetTag(const std::string& tag);

  void OnEvent(ModuleState state) override;

  SharedEvent<const std::string&> onReceiveOneSignalUserId;
  // With the conversion data, after the organic flag has been read again.
  SharedEvent<const std::string&> onAppsflyerCallback;

 private:
  void Track(const std::string& name, const auto&... details) {
    if (name.empty()) return;
    for (IBaseSdk* sdk : mAllSdk) {
      if (auto* tracker = dynamic_cast<IStatisticSdk*>(sdk)) tracker->TrackEvent(name, details...);
    }
  }
  void Listen();

  ExList<IBaseSdk*> mAllSdk;
};

// Local notifications, which this build does not deliver.
class PushNotifacation {
 public:
  static void Add(int /*id*/, const std::string& /*title*/, const std::string& /*content*/,
                  std::chrono::system_clock::time_point /*time*/) {}
  static void CheckID(int /*id*/) {}
  static void CancelAll(int /*id*/) {}
};

}  // namespace plinkora::framework
