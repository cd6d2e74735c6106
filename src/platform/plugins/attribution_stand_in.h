#pragma once

#include <deque>
#include <string>

#include "platform/plugins/attribution.h"
#include "platform/plugins/call_record.h"

namespace plinkora {

// Reports the install as the setting "standIns.attribution" says: "organic", from a "campaign", or
// not at all ("silent"). Events are only recorded.
class AttributionStandIn final : public AttributionPlugin {
 public:
  struct SentEvent {
    std::string name;
    EventValues values;
  };

  AttributionStandIn();

  void Init(const std::string& devKey, const std::string& appId, const Owner& owner,
            AttributionListener& listener) override;
  void Start() override;
  void SetDebug(bool enabled) override;
  void SetCustomerUserId(const std::string& id) override;
  std::string InstallId() const override;
  void SendEvent(const std::string& name, EventValues values) override;
  Json ParseCallbackText(const std::string& text) const override;

  // As in "SetCustomerUserId 42".
  const std::deque<std::string>& calls() const { return calls_.all(); }
  const std::deque<SentEvent>& events() const { return events_.all(); }

 private:
  // Empty when it is to stay silent.
  std::string conversionData_;
  Handle<const Owner> owner_;
  AttributionListener* listener_ = nullptr;
  CallRecord<std::string> calls_;
  CallRecord<SentEvent> events_;
};

}  // namespace plinkora
