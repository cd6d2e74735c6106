/*
 * Plays an attribution service locally, with a conversion answer fixed at construction. Init keeps
 * the listener and a handle to its owner, and Start then posts the answer through the scheduler.
 * Setters are recorded as text, while in-app events go to a list of their own.
 */
#include "platform/plugins/attribution_stand_in.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/digest.h"
#include "platform/core/scheduler.h"
#include "platform/io/app_settings.h"
#include "platform/io/device.h"

namespace plinkora {
namespace {

const char* ChosenConversionData() {
  constexpr std::array kConversionData = {
      R"({"af_status":"Organic"})",
      R"({"af_status":"Non-organic","media_source":"local","campaign":"local_campaign",)"
      R"("af_adset":"local_ad_set"})",
      "",
  };
  // The position of the chosen option picks the text, so both lists must keep the same order:
  // "campaign" is 1 and takes the second text, which spans two adjacent literals.
  return kConversionData.at(
      AppSettings::Instance().GetChoice("standIns.attribution", {"organic", "campaign", "silent"}));
}

}  // namespace

AttributionStandIn::AttributionStandIn() : conversionData_(ChosenConversionData()) {}

void AttributionStandIn::Init(const std::string& devKey, const std::string& appId,
                              const Owner& owner, AttributionListener& listener) {
  calls_.Add(fmt::format("Init {} {}", devKey, appId));
  owner_ = owner;
  listener_ = &listener;
}

void AttributionStandIn::Start() {
  calls_.Add("Start");
  // Without an earlier Init there is nobody to call, and an empty text means "silent".
  if (!owner_ || conversionData_.empty()) return;
  Scheduler::Instance().Post(*owner_, [listener = listener_, data = conversionData_] {
    listener->onConversionDataSuccess(data);
  });
}

void AttributionStandIn::SetDebug(bool enabled) { calls_.Add(fmt::format("SetDebug {}", enabled)); }

void AttributionStandIn::SetCustomerUserId(const std::string& id) {
  calls_.Add("SetCustomerUserId " + id);
}

std::string AttributionStandIn::InstallId() const {
  return "local-" + ToHex(Md5(Device::Instance().id));
}

void AttributionStandIn::SendEvent(const std::string& name, EventValues values) {
  events_.Add({name, std::move(values)});
}

Json AttributionStandIn::ParseCallbackText(const std::string& text) const {
  Json data = ParseJson(text);
  // Valid JSON is not enough: [1] parses, but ends here.
  if (!data.is_object()) throw std::runtime_error("the text is not a JSON object");
  return data;
}

}  // namespace plinkora
