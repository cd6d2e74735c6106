#pragma once

#include <memory>

#include "framework/content/ads/ad_runtime_base.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/telemetry/game_settings.h"

namespace plinkora::framework {

// Chooses the ad runtime. A network's runtime is the class "<Name>Runtime" registered with the
// AssemblyHelper in the assembly "Harlux.Ad.<Name>.Runtime"; the first of the settings' ad
// entries that has one wins, and without any the dummy runtime stands in.
class AdFactory {
 public:
  static std::shared_ptr<AdRuntimeBase> FindInstallRuntime();
  // The settings' ad entries by name, in their order.
  static void LoadRuntimeSetting();
  // Null when no entry has a runtime.
  static std::shared_ptr<AdRuntimeBase> FindAvailable();
  static const ExDictionary<GameSettingNames, GameSettingData>& allAds();

  // Made once, and kept across resets of the framework.
  static const std::shared_ptr<AdRuntimeBase>& dummyInstance();
  static const std::shared_ptr<AdRuntimeBase>& favourInstance();
};

}  // namespace plinkora::framework
