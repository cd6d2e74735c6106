#include "common/events/event_reporter_abstract.h"

#include <utility>

#include "platform/core/strings.h"

namespace plinkora::common {

void EventReporterAbstract::Initialize(TextList enabledEventNames, TextMap eventNameMap,
                                       TextMap eventParameterNameMap) {
  Logger().LogInformation("Log event reporter {0} init start.", Name());
  ChangeEventNameMap(std::move(eventNameMap));
  ChangeEventParameterNameMap(std::move(eventParameterNameMap));
  ChangeEnabledEventNames(std::move(enabledEventNames));
  Logger().LogInformation("Log event reporter {0} init finished.", Name());
  AfterInitialize(enabledEventNames_, eventNameMap_, eventParameterNameMap_);
}

void EventReporterAbstract::ChangeEnabledEventNames(TextList eventNames) {
  enabledEventNames_ = std::move(eventNames);
}

void EventReporterAbstract::ChangeEventNameMap(TextMap eventNameMap) {
  eventNameMap_ = std::move(eventNameMap);
}

void EventReporterAbstract::ChangeEventParameterNameMap(TextMap eventParameterNameMap) {
  eventParameterNameMap_ = std::move(eventParameterNameMap);
}

void EventReporterAbstract::AddCommonEventParameter(const std::string& eventParameterName,
                                                    const std::string& value) {
  commonEventParameters_.Set(eventParameterName, value);
}

void EventReporterAbstract::LogEvent(const std::string& name,
                                     const EventParameters& eventParameters) {
  if (!enabledEventNames_.empty() && !MatchesAnyRule(name, enabledEventNames_)) return;
  Logger().LogInformation("Log event to: {0}, event name: {1}", Name(), name);

  EventParameters merged = commonEventParameters_;
  merged.SetAll(eventParameters);
  EventParameters mapped;
  for (const auto& [parameter, value] : merged) {
    mapped.Add(MapName(parameter, eventParameterNameMap_), value);
  }
  LogEventInternal(MapName(name, eventNameMap_), mapped);
}

std::string EventReporterAbstract::MapName(const std::string& eventName, const TextMap& nameMap) {
  for (const auto& [rule, replacement] : nameMap) {
    if (!MatchesRule(eventName, rule)) continue;
    if (!rule.ends_with('_')) return replacement;
    std::string mapped = ReplaceAll(eventName, rule, replacement + "_");
    if (mapped.ends_with('_')) mapped.pop_back();
    return mapped;
  }
  return eventName;
}

}  // namespace plinkora::common
