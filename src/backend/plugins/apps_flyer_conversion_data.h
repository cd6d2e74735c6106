#pragma once

#include <string>

#include "common/services/senbrel_behaviour_base.h"
#include "platform/core/event.h"
#include "platform/core/json.h"
#include "platform/plugins/attribution.h"

namespace plinkora::backend {

// Receives the attribution plug-in's callbacks, and logs and relays them.
class AppsFlyerConversionData final : public common::SenbrelBehaviourBase,
                                      public AttributionListener {
 public:
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void onConversionDataFail(const std::string& error) override;
  void onConversionDataSuccess(const std::string& conversionData) override;

  // A JSON object whose member "Original" is the raw text; that alone when the text is unusable.
  Event<const Json&> OnConversionDataSuccess;
  Event<const std::string&> OnConversionDataFail;
  Event<const std::string&> OnAppOpenAttribution;
  Event<const std::string&> OnAppOpenAttributionFailure;
};

}  // namespace plinkora::backend
