#include "common/events/event_intercepts.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "common/data/json_mapping.h"
#include "common/events/log_event_reporter.h"
#include "common/storage/local_storage.h"

namespace plinkora::common {
namespace {

struct EventCounterDao {
  static void MapJson(auto& self, auto& member) {
    member("name", self.Name);
    member("count", self.Count);
  }

  OptionalText Name;
  int Count = 0;
};

}  // namespace

AssetEventIntercept::AssetEventIntercept(std::unique_ptr<IAssetAccessor> assetAccessor,
                                         std::string assetEventParameterName)
    : assetAccessor_(std::move(assetAccessor)),
      assetEventParameterName_(std::move(assetEventParameterName)) {}

EventSet AssetEventIntercept::Execute(const std::string& eventName,
                                      const SharedParameters& parameters) {
  if (!assetEventParameterName_.empty()) {
    const std::vector<Asset> assets = assetAccessor_->GetAssets();
    if (!assets.empty()) parameters->Add(assetEventParameterName_, ToJson(assets));
  }
  return {{eventName, parameters}};
}

EventSet AbGroupEventIntercept::Execute(const std::string& eventName,
                                        const SharedParameters& parameters) {
  EventSet events{{eventName, parameters}};
  for (const AbGroupEvent& rule : abGroupEvents_) {
    if (!MatchesAnyRule(eventName, rule.EventNames)) continue;
    std::string copy =
        fmt::format("{}_{}_{}", eventName, rule.Name.value_or(""), rule.Value.value_or(""));
    if (std::ranges::count(events, copy, &NamedEvent::EventName) > 0) {
      throw std::invalid_argument("two A/B rules give the event " + copy);
    }
    events.push_back({std::move(copy), parameters});
  }
  return events;
}

size_t DigitWidths::Widen(const std::string& key, int64_t largest) {
  size_t& width = maxDigits_[key];
  width = std::max(width, std::to_string(largest).size());
  return width;
}

std::string DigitWidths::CountString(const std::string& key, int64_t value) const {
  const auto width = maxDigits_.find(key);
  return fmt::format("{:0>{}}", value, width == maxDigits_.end() ? 0 : width->second);
}

EventCounterIntercept::EventCounterIntercept(
    std::vector<EventCounterConfiguration> eventCounterConfigurations)
    : rules_(std::move(eventCounterConfigurations)) {
  std::erase_if(rules_, [](const auto& rule) { return IsEmpty(rule.Name); });
  for (const auto& [name, counts] : rules_) {
    if (counts.empty()) continue;
    const size_t width = widths_.Widen(*name, std::ranges::max(counts));
    Logger().LogDebug("event name:{0}, max length:{1}", *name, width);
  }
}

EventSet EventCounterIntercept::Execute(const std::string& eventName,
                                        const SharedParameters& parameters) {
  EventSet events{{eventName, parameters}};
  const auto rule = std::ranges::find_if(
      rules_, [&](const auto& each) { return MatchesRule(eventName, *each.Name); });
  if (rule == rules_.end()) return events;

  const int count = Count(eventName);
  if (std::ranges::count(rule->CountList, count) > 0) {
    events.push_back({eventName + "_" + widths_.CountString(*rule->Name, count), parameters});
  }
  return events;
}

int EventCounterIntercept::Count(const std::string& eventName) {
  using Counters = std::vector<EventCounterDao>;
  Counters counters = LocalStorage().Get<Counters>(EventCounterStorageKey).value_or(Counters());
  auto counter = std::ranges::find(counters, eventName, &EventCounterDao::Name);
  if (counter == counters.end()) counter = counters.insert(counter, {eventName});
  if (counter->Count < std::numeric_limits<int>::max()) ++counter->Count;

  LocalStorage().Set(EventCounterStorageKey, counters);
  LocalStorage().Save();
  return counter->Count;
}

AssetChangedEventGenerator::AssetChangedEventGenerator(
    std::vector<AssetChangedEventConfiguration> assetChangedEventConfigurations)
    : rules_(std::move(assetChangedEventConfigurations)) {
  for (const auto& rule : rules_) {
    if (!rule.AssetCode || !rule.Values || rule.Values->empty()) continue;
    widths_.Widen(*rule.AssetCode, std::ranges::max(*rule.Values));
  }
}

void AssetChangedEventGenerator::AssetIncreasedCallback(const std::string& code, int64_t newValue,
                                                        int64_t oldValue) const {
  const auto rule = std::ranges::find(rules_, code, &AssetChangedEventConfiguration::AssetCode);
  if (rule == rules_.end() || !rule->Values) return;
  for (const int64_t threshold : *rule->Values) {
    if (threshold <= oldValue || threshold > newValue) continue;
    LogEventReporter::LogEvent(rule->EventName.value_or("") + "_" +
                               widths_.CountString(code, threshold));
  }
}

}  // namespace plinkora::common
