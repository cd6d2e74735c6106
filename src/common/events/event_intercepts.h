#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/events/event_rules.h"
#include "common/events/log_event.h"
#include "common/services/senbrel_base.h"
#include "common/user/user_asset.h"
#include "platform/core/handle.h"

namespace plinkora::common {

class IAssetAccessor {
 public:
  virtual ~IAssetAccessor() = default;

  virtual std::vector<Asset> GetAssets() = 0;
};

// Adds the user's balances to every event, as one parameter. An empty name turns it off.
class AssetEventIntercept final : public SenbrelBase, public ILogEventIntercept {
 public:
  AssetEventIntercept(std::unique_ptr<IAssetAccessor> assetAccessor,
                      std::string assetEventParameterName);

  std::string Name() const override { return "AssetEventIntercept"; }
  int Order() const override { return 10; }
  // Throws when the event has that parameter already.
  EventSet Execute(const std::string& eventName, const SharedParameters& parameters) override;

 private:
  std::unique_ptr<IAssetAccessor> assetAccessor_;
  std::string assetEventParameterName_;
};

// Carries out the AbGroupEvent rules.
class AbGroupEventIntercept final : public SenbrelBase, public ILogEventIntercept {
 public:
  explicit AbGroupEventIntercept(std::vector<AbGroupEvent> abGroupEvents)
      : abGroupEvents_(std::move(abGroupEvents)) {}

  std::string Name() const override { return "AbGroupEventIntercept"; }
  int Order() const override { return 50; }
  // Throws when two rules give the same copy.
  EventSet Execute(const std::string& eventName, const SharedParameters& parameters) override;

 private:
  std::vector<AbGroupEvent> abGroupEvents_;
};

// Pads the numbers in event names to the widest of their series, so that the names sort.
class DigitWidths {
 public:
  // Returns the width that the key has now.
  size_t Widen(const std::string& key, int64_t largest);
  std::string CountString(const std::string& key, int64_t value) const;

 private:
  std::map<std::string, size_t> maxDigits_;
};

// Carries out the counter rules. Each event name has its own count, which is stored and outlives
// both the rules and the run.
class EventCounterIntercept final : public SenbrelBase, public ILogEventIntercept {
 public:
  static constexpr const char* EventCounterStorageKey = "SenbrelEventCounterStorageKey";

  explicit EventCounterIntercept(std::vector<EventCounterConfiguration> eventCounterConfigurations);

  std::string Name() const override { return "EventCounterIntercept"; }
  int Order() const override { return 100; }
  EventSet Execute(const std::string& eventName, const SharedParameters& parameters) override;

 private:
  // Returns the new count.
  int Count(const std::string& eventName);

  std::vector<EventCounterConfiguration> rules_;
  DigitWidths widths_;
};

// Carries out the asset threshold rules, as a subscriber of a UserAsset.
class AssetChangedEventGenerator final : public Owner {
 public:
  explicit AssetChangedEventGenerator(
      std::vector<AssetChangedEventConfiguration> assetChangedEventConfigurations);

  void AssetIncreasedCallback(const std::string& code, int64_t newValue, int64_t oldValue) const;
  // A fall is never an event.
  void AssetReducedCallback(const std::string& /*code*/, int64_t /*newValue*/,
                            int64_t /*oldValue*/) const {}

 private:
  std::vector<AssetChangedEventConfiguration> rules_;
  DigitWidths widths_;
};

}  // namespace plinkora::common
