#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/log_event.h"
#include "common/services/senbrel_base.h"
#include "common/user/user_records.h"

namespace plinkora::common {

// The hub that every analytics event passes: first the intercepts, then each reporter. The first
// events of a run are also kept and replayed to every reporter that joins later. Any operation but
// LogEvent starts the hub; until then events are only kept.
class LogEventReporter final : public SenbrelBase {
 public:
  // Replaces the hub's common parameters. Reporters keep those they already have.
  static LogEventReporter& Initialize(CommonEventParameter commonEventParameter = {});

  // Ignores a reporter whose name is taken.
  static void AddEventReporter(std::shared_ptr<ILogEventReporter> eventReporter,
                               TextList eventNames = {}, TextMap eventNameMap = {},
                               TextMap eventParameterNameMap = {});
  // Replaces an intercept of the same name.
  static void AddIntercept(std::shared_ptr<ILogEventIntercept> intercept);
  static void AddCommonEventParameter(const std::string& parameterName, const std::string& value);

  // These do nothing when no reporter has the name.
  static void ChangeEnabledEventNames(const std::string& reporterName, TextList eventNames);
  static void ChangeEventNameMap(const std::string& reporterName, TextMap eventNameMap);
  static void ChangeEventParameterNameMap(const std::string& reporterName,
                                          TextMap eventParameterNameMap);

  // Only records them; the A/B copies of events are AbGroupEventIntercept's work.
  static void EnableAbGroup(const std::vector<AbGroup>& groups, const TextList& eventNames);
  const std::vector<AbGroup>& abGroups() const { return abGroups_; }
  const TextList& abGroupEventNames() const { return abGroupEventNames_; }

  // A failing intercept or reporter is logged, and costs the others nothing.
  static void LogEvent(const std::string& name, EventParameters eventParameters = {});

 private:
  static LogEventReporter& Hub();

  ILogEventReporter* FindReporter(const std::string& name) const;
  EventSet Intercept(NamedEvent event) const;
  void Deliver(const EventSet& events) const;

  std::vector<std::shared_ptr<ILogEventReporter>> eventReporters_;
  // In the order they run.
  std::vector<std::shared_ptr<ILogEventIntercept>> intercepts_;
  std::vector<AbGroup> abGroups_;
  TextList abGroupEventNames_;
  CommonEventParameter commonEventParameter_;
};

}  // namespace plinkora::common
