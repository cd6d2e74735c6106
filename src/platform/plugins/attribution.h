#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_owned.h"
#include "platform/core/handle.h"
#include "platform/core/json.h"

namespace plinkora {

// Called on the main thread, and never inside a call to the plug-in.
class AttributionListener {
 public:
  virtual ~AttributionListener() = default;

  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
};

// The service that tells whether an install came from a campaign, and counts in-app events.
class AttributionPlugin {
 public:
  using EventValues = std::vector<std::pair<std::string, std::string>>;

  virtual ~AttributionPlugin() = default;

  static AttributionPlugin& Instance() { return Installed<AttributionPlugin>(); }

  // The listener is called for as long as `owner` lives.
  virtual void Init(const std::string& devKey, const std::string& appId, const Owner& owner,
                    AttributionListener& listener) = 0;
  // The conversion data follows, once.
  virtual void Start() = 0;
  virtual void SetDebug(bool enabled) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  // The service's id of this install.
  virtual std::string InstallId() const = 0;
  virtual void SendEvent(const std::string& name, EventValues values) = 0;
  // The JSON object in a callback's text. Throws std::runtime_error when there is none.
  virtual Json ParseCallbackText(const std::string& text) const = 0;
};

}  // namespace plinkora
