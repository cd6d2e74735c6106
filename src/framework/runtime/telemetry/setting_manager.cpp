/*
 * Copies the framework's settings out of the app settings when the module gets its Init event, and
 * tells which names are ad networks. The getters read the same mPersistObj, so before that event
 * they serve a default-built object.
 */
#include "framework/runtime/telemetry/setting_manager.h"

#include <nlohmann/json.hpp>

#include "framework/runtime/telemetry/q_logger.h"
#include "platform/io/app_settings.h"

namespace plinkora::framework {

SettingManager& ModuleHub::Setting() { return Get<SettingManager>(); }

bool SettingManager::IsAd(GameSettingNames name) {
  using enum GameSettingNames;
  return name == Max || name == IronSource || name == Mopub;
}

void SettingManager::OnEvent(ModuleState state) {
  if (state != ModuleState::Init) return;
  const Json& framework = AppSettings::Instance().Get("framework");
  const auto asset = framework.find(std::string(GameSettingsObject::kSettingSaveName));
  if (asset == framework.end() || asset->is_null()) {
    QLogger::Error("Can Not Find HarluxSetting In Resources");
    return;
  }
  // A throw from FromJson skips the assignment, so mPersistObj keeps the defaults whole and is not
  // left half filled.
  QLogger::Guard<VeGameException>([&] { mPersistObj = GameSettingsObject::FromJson(*asset); },
                                  "Can Not Load KiOrvekMobile");
}

}  // namespace plinkora::framework
