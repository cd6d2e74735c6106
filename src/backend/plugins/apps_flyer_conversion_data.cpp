#include "backend/plugins/apps_flyer_conversion_data.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace plinkora::backend {
namespace {

constexpr const char* kRawTextKey = "Original";

}  // namespace

void AppsFlyerConversionData::onAppOpenAttribution(const std::string& attributionData) {
  Logger().LogInformation("On app open attribution:{0}", attributionData);
  OnAppOpenAttribution.Raise(attributionData);
}

void AppsFlyerConversionData::onAppOpenAttributionFailure(const std::string& error) {
  Logger().LogError("On app open attribution failure:{0}", error);
  OnAppOpenAttributionFailure.Raise(error);
}

void AppsFlyerConversionData::onConversionDataFail(const std::string& error) {
  Logger().LogError("On conversion data fail:{0}", error);
  OnConversionDataFail.Raise(error);
}

void AppsFlyerConversionData::onConversionDataSuccess(const std::string& conversionData) {
  Json data;
  std::optional<std::string> problem;
  try {
    data = AttributionPlugin::Instance().ParseCallbackText(conversionData);
    if (data.contains(kRawTextKey)) throw std::runtime_error("it has a member \"Original\"");
  } catch (const std::exception& error) {
    data = Json::object();
    problem = error.what();
  }
  data[kRawTextKey] = conversionData;
  OnConversionDataSuccess.Raise(data);
  if (problem) {
    Logger().LogError("On conversion data error:{0}, conversion data:{1}", *problem,
                      conversionData);
  }
}

}  // namespace plinkora::backend
