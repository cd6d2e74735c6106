#pragma once

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/telemetry/game_settings.h"

namespace plinkora::framework {

class ISettingManager {
 public:
  virtual ~ISettingManager() = default;

  virtual GameSettingBaseData& Game() = 0;
  // Null when there is no such entry.
  virtual const GameSettingData* GetData(GameSettingNames name) const = 0;
  virtual const ExList<GameSettingData>& Ad() = 0;
};

// The module that holds the framework's settings. When they are missing or malformed it logs an
// error and serves the defaults.
class SettingManager final : public VeGameModule, public ISettingManager {
 public:
  GameSettingBaseData& Game() override { return mPersistObj.game; }
  const GameSettingData* GetData(GameSettingNames name) const override {
    return mPersistObj.GetSettingData(name);
  }
  const ExList<GameSettingData>& Ad() override { return mPersistObj.Ad(); }
  // Whether the name is that of an ad network, whatever the settings hold.
  static bool IsAd(GameSettingNames name);

  int priority() const override { return ModulePriorityId::kSetting; }
  void OnEvent(ModuleState state) override;

 private:
  GameSettingsObject mPersistObj;
};

}  // namespace plinkora::framework
