/*
 * Resolves the house-ad address at each call, from an override kept in engine-owned state or else
 * from the app settings.
 */
#include "framework/content/ads/ad_assist_data.h"

#include <optional>
#include <utility>

#include "platform/core/engine_owned.h"
#include "platform/io/app_settings.h"

namespace plinkora::framework {
namespace {

struct AssistState {
  std::optional<std::string> url;
};

}  // namespace

std::string AdAssistData::customAdUrl() {
  // An override that is set but empty still wins over the setting.
  const auto& set = EngineOwned<AssistState>().url;
  return set ? *set : AppSettings::Instance().GetString("framework.customAdUrl");
}

void AdAssistData::SetCustomAdUrl(std::string url) {
  EngineOwned<AssistState>().url = std::move(url);
}

}  // namespace plinkora::framework
