/*
 * Turns the settings' ad entries into one runtime to install. The entries are first copied into a
 * dictionary, then their names are tried in turn as class names, and the dummy takes over when
 * none of them yields an object. The dictionary and the two built-in runtimes live in one
 * engine-owned record, so FindAvailable sees only what the last LoadRuntimeSetting left there.
 */
#include "framework/content/ads/ad_factory.h"

#include <string>

#include <fmt/format.h>

#include "framework/content/ads/ad_assist_data.h"
#include "framework/content/ads/dummy_runtime.h"
#include "framework/content/ads/favour_runtime.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/telemetry/setting_manager.h"
#include "framework/runtime/util/enum_util.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct Runtimes {
  ExDictionary<GameSettingNames, GameSettingData> sAllAds;
  std::shared_ptr<AdRuntimeBase> sDummyInstance;
  std::shared_ptr<AdRuntimeBase> sFavourInstance;
};

Runtimes& runtimes() { return EngineOwned<Runtimes>(); }

}  // namespace

std::shared_ptr<AdRuntimeBase> AdFactory::FindInstallRuntime() {
  LoadRuntimeSetting();
  if (auto found = FindAvailable()) return found;
  auto dummy = dummyInstance();
  // The dummy is made without a parameter, so it gets its key and unit ids here, before anyone
  // starts it.
  dummy->SetParam(std::string(AdAssistData::kDummyAppKey));
  return dummy;
}

void AdFactory::LoadRuntimeSetting() {
  auto& ads = runtimes().sAllAds;
  // Emptied first, so a second load replaces the entries instead of reporting each as a duplicate.
  ads.Clear();
  for (const GameSettingData& entry : ModuleHub::Setting().Ad()) {
    if (ads.ContainsKey(entry.name)) {
      QLogger::Error(fmt::format("The ad entry {} is given twice; the first one stays.",
                                 EnumUtil::Name(entry.name)));
      continue;
    }
    ads.Add(entry.name, entry);
  }
}

std::shared_ptr<AdRuntimeBase> AdFactory::FindAvailable() {
  for (const auto& [name, entry] : runtimes().sAllAds) {
    const std::string_view text = EnumUtil::Name(name);
    auto runtime = AssemblyHelper::CreateInstance<AdRuntimeBase>(
        fmt::format("Harlux.Ad.{}.Runtime", text), fmt::format("{}Runtime", text));
    // Null means that this entry has no registered class, which is no error: the next entry gets
    // its turn.
    if (!runtime) continue;
    runtime->BindSettingData(entry);
    return runtime;
  }
  return nullptr;
}

const ExDictionary<GameSettingNames, GameSettingData>& AdFactory::allAds() {
  return runtimes().sAllAds;
}

const std::shared_ptr<AdRuntimeBase>& AdFactory::dummyInstance() {
  auto& dummy = runtimes().sDummyInstance;
  if (!dummy) dummy = std::make_shared<DummyRuntime>();
  return dummy;
}

const std::shared_ptr<AdRuntimeBase>& AdFactory::favourInstance() {
  auto& favour = runtimes().sFavourInstance;
  // The parameter is set only on creation, so a later SetParam on this runtime is not undone by
  // asking for it again.
  if (!favour) {
    favour = std::make_shared<FavourRuntime>();
    favour->SetParam(std::string(AdAssistData::kFavourAppKey));
  }
  return favour;
}

}  // namespace plinkora::framework
