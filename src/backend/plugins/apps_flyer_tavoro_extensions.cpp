#include "backend/plugins/apps_flyer_tavoro_extensions.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/plugins/apps_flyer_conversion_data.h"
#include "backend/tavoro.h"
#include "common/events/log_event_reporter.h"
#include "platform/core/engine_owned.h"
#include "platform/core/strings.h"
#include "platform/io/device.h"
#include "platform/plugins/attribution.h"

namespace plinkora::backend {
namespace {

using common::LogEventReporter;
using ConversionCallback = AppsFlyerTavoroExtensions::ConversionCallback;

// The name of both the reporter and the kind of account.
constexpr const char* kServiceName = "AppsFlyer";

// The members of the conversion data that travel with every event, and under which name.
constexpr const char* kMediaSourceKey = "media_source";
constexpr std::pair<const char*, const char*> kEventParameters[] = {
    {kMediaSourceKey, "mediaSource"},
    {"campaign", "adCampaign"},
    {"af_adset", "adSet"},
};

struct AttributionGlue {
  bool isInited = false;
  bool appsFlyerLogEventAdded = false;
};

// "" for a member that is missing or null.
std::string TextOf(const Json& data, const char* key) {
  const Json value = data.value(key, Json());
  if (value.is_null()) return "";
  return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

Task<> OnConversionDataSuccessInternal(Tavoro* tavoro, Json data, ConversionCallback callback) {
  for (const auto& [key, parameter] : kEventParameters) {
    if (data.contains(key)) tavoro->AddCommonEventParameter(parameter, TextOf(data, key));
  }
  auto bind = tavoro->ThirdPartyBind(kServiceName, Device::Instance().packageId,
                                     AttributionPlugin::Instance().InstallId(), DumpJson(data));
  co_await bind;

  const bool organic = ToLowerAscii(TextOf(data, "af_status")) != "non-organic";
  tavoro->SetAttribution(organic, TextOf(data, kMediaSourceKey));
  if (callback) callback(data);
}

void OnTavoroInitialSuccessed(const std::string& tavoroId) {
  AttributionPlugin::Instance().SetCustomerUserId(tavoroId);
}

void OnGetConfigurationSuccessed(const TavoroCoreConfig& config) {
  LogEventReporter::ChangeEnabledEventNames(kServiceName, config.GetEnabledEvents(kServiceName));
}

}  // namespace

void AppsFlyerTavoroExtensions::InitAppsFlyer(Tavoro& tavoro, const std::string& devKey,
                                              const std::string& appsFlyerAppId,
                                              ConversionCallback onConversionDataSuccess,
                                              TextCallback onConversionDataFail,
                                              TextCallback onAppOpenAttribution,
                                              TextCallback onAppOpenAttributionFailure) {
  if (std::exchange(EngineOwned<AttributionGlue>().isInited, true)) return;

  auto& receiver = tavoro.AddComponent<AppsFlyerConversionData>();
  receiver.OnConversionDataSuccess.Subscribe(tavoro, [&tavoro, &receiver,
                                                      onConversionDataSuccess](const Json& data) {
    receiver.StartRoutine(OnConversionDataSuccessInternal(&tavoro, data, onConversionDataSuccess));
  });
  const auto relay = [&tavoro](Event<const std::string&>& event, TextCallback& callback) {
    if (callback) event.Subscribe(tavoro, std::move(callback));
  };
  relay(receiver.OnConversionDataFail, onConversionDataFail);
  relay(receiver.OnAppOpenAttribution, onAppOpenAttribution);
  relay(receiver.OnAppOpenAttributionFailure, onAppOpenAttributionFailure);

  if (tavoro.AccountId().empty()) {
    tavoro.OnInitialSuccessed.Subscribe(tavoro, OnTavoroInitialSuccessed);
  } else {
    OnTavoroInitialSuccessed(tavoro.AccountId());
  }

  AttributionPlugin& plugin = AttributionPlugin::Instance();
  plugin.Init(devKey, appsFlyerAppId, receiver, receiver);
  plugin.Start();
  tavoro.AddCommonEventParameter("appsFlyerId", plugin.InstallId());
}

void AppsFlyerTavoroExtensions::UseAppsFlyerLogEvent(
    Tavoro& tavoro, std::optional<common::TextList> enabledEventNames, common::TextMap eventNameMap,
    common::TextMap eventParameterNameMap) {
  if (!enabledEventNames && tavoro.Config) {
    enabledEventNames = tavoro.Config->GetEnabledEvents(kServiceName);
  }
  if (!std::exchange(EngineOwned<AttributionGlue>().appsFlyerLogEventAdded, true)) {
    tavoro.OnGetConfigurationSuccessed.Subscribe(tavoro, OnGetConfigurationSuccessed);
    LogEventReporter::AddEventReporter(std::make_shared<AppsFlyerLogEventReporter>(),
                                       enabledEventNames.value_or(common::TextList()),
                                       std::move(eventNameMap), std::move(eventParameterNameMap));
    return;
  }
  if (enabledEventNames)
    LogEventReporter::ChangeEnabledEventNames(kServiceName, *enabledEventNames);
  LogEventReporter::ChangeEventNameMap(kServiceName, std::move(eventNameMap));
  LogEventReporter::ChangeEventParameterNameMap(kServiceName, std::move(eventParameterNameMap));
}

std::string AppsFlyerLogEventReporter::Name() const { return kServiceName; }

void AppsFlyerLogEventReporter::LogEventInternal(const std::string& name,
                                                 const common::EventParameters& eventParameters) {
  AttributionPlugin::Instance().SendEvent(
      name, AttributionPlugin::EventValues(eventParameters.begin(), eventParameters.end()));
}

}  // namespace plinkora::backend
