#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/data/text.h"
#include "common/events/event_reporter_abstract.h"
#include "platform/core/json.h"

namespace plinkora::backend {

class Tavoro;

// Ties the attribution plug-in to the backend client: its conversion data becomes the install's
// attribution, and analytics events are forwarded to it.
class AppsFlyerTavoroExtensions {
 public:
  // The data is a JSON object.
  using ConversionCallback = std::function<void(const Json& data)>;
  using TextCallback = std::function<void(const std::string&)>;

  // Only the first call of a run does anything.
  static void InitAppsFlyer(Tavoro& tavoro, const std::string& devKey,
                            const std::string& appsFlyerAppId = "",
                            ConversionCallback onConversionDataSuccess = {},
                            TextCallback onConversionDataFail = {},
                            TextCallback onAppOpenAttribution = {},
                            TextCallback onAppOpenAttributionFailure = {});

  // Registers the reporter, or retunes it. Without names it takes those of the configuration, as
  // it does after every fetch; an empty list enables every event.
  static void UseAppsFlyerLogEvent(Tavoro& tavoro,
                                   std::optional<common::TextList> enabledEventNames,
                                   common::TextMap eventNameMap = {},
                                   common::TextMap eventParameterNameMap = {});
};

// Hands each event to the attribution plug-in at once.
class AppsFlyerLogEventReporter final : public common::EventReporterAbstract {
 public:
  std::string Name() const override;

 private:
  void LogEventInternal(const std::string& name,
                        const common::EventParameters& eventParameters) override;
};

}  // namespace plinkora::backend
