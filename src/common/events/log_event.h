#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/text.h"

namespace plinkora::common {

using EventParameters = TextMap;
// An event shares its parameters with the events derived from it and with its pending record, so
// what an intercept adds shows in all of them.
using SharedParameters = std::shared_ptr<EventParameters>;

struct NamedEvent {
  std::string EventName;
  SharedParameters EventParameters;
};
// In the order they arose; each name once.
using EventSet = std::vector<NamedEvent>;

// A rule that ends in "_" names every event that starts with it, and the one that is the rule
// without that "_". Any other rule names only itself.
bool MatchesRule(std::string_view name, std::string_view rule);
bool MatchesAnyRule(std::string_view name, const TextList& rules);

// A step that every event passes on its way to the reporters.
class ILogEventIntercept {
 public:
  virtual ~ILogEventIntercept() = default;

  // The hub keeps one intercept for each name.
  virtual std::string Name() const = 0;
  // Lower runs first.
  virtual int Order() const = 0;
  // The given event and any derived from it. `parameters` is never null.
  virtual EventSet Execute(const std::string& eventName, const SharedParameters& parameters) = 0;
};

// Delivers events to one destination. The maps rename by the rules of MatchesRule.
class ILogEventReporter {
 public:
  virtual ~ILogEventReporter() = default;

  // The hub keeps one reporter for each name.
  virtual std::string Name() const = 0;
  // An empty list enables every event.
  virtual void Initialize(TextList enabledEventNames, TextMap eventNameMap,
                          TextMap eventParameterNameMap) = 0;
  virtual void ChangeEnabledEventNames(TextList eventNames) = 0;
  virtual void ChangeEventNameMap(TextMap eventNameMap) = 0;
  virtual void ChangeEventParameterNameMap(TextMap eventParameterNameMap) = 0;
  virtual void AddCommonEventParameter(const std::string& eventParameterName,
                                       const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& eventParameters) = 0;
};

// Parameters that travel with every event.
class CommonEventParameter : public TextMap {
 public:
  using TextMap::TextMap;

  // The entries with these names, in this map's order.
  EventParameters ToEventParameters(const TextList& parameterNames) const;
};

}  // namespace plinkora::common
