#include "common/events/log_event.h"

#include <algorithm>

namespace plinkora::common {

bool MatchesRule(std::string_view name, std::string_view rule) {
  if (!rule.ends_with('_')) return name == rule;
  return name.starts_with(rule) || name == rule.substr(0, rule.size() - 1);
}

bool MatchesAnyRule(std::string_view name, const TextList& rules) {
  return std::ranges::any_of(rules, [name](const auto& rule) { return MatchesRule(name, rule); });
}

EventParameters CommonEventParameter::ToEventParameters(const TextList& parameterNames) const {
  EventParameters chosen;
  for (const auto& [name, value] : *this) {
    if (common::Contains(parameterNames, name)) chosen.Set(name, value);
  }
  return chosen;
}

}  // namespace plinkora::common
