#pragma once

#include <string>

#include "common/events/log_event.h"
#include "common/services/senbrel_base.h"

namespace plinkora::common {

// What all reporters share: the filter, the common parameters and the renaming.
class EventReporterAbstract : public SenbrelBase, public ILogEventReporter {
 public:
  void Initialize(TextList enabledEventNames, TextMap eventNameMap,
                  TextMap eventParameterNameMap) final;
  void ChangeEnabledEventNames(TextList eventNames) final;
  void ChangeEventNameMap(TextMap eventNameMap) final;
  void ChangeEventParameterNameMap(TextMap eventParameterNameMap) final;
  void AddCommonEventParameter(const std::string& eventParameterName,
                               const std::string& value) final;
  // Throws when two parameters are renamed to the same name.
  void LogEvent(const std::string& name, const EventParameters& eventParameters) final;

  // By the first rule of the map that names it. A prefix rule replaces each occurrence of itself.
  static std::string MapName(const std::string& eventName, const TextMap& nameMap);

 protected:
  virtual void AfterInitialize(const TextList& /*enabledEventNames*/,
                               const TextMap& /*eventNameMap*/,
                               const TextMap& /*eventParameterNameMap*/) {}
  // Delivers an event whose names are already mapped.
  virtual void LogEventInternal(const std::string& name,
                                const EventParameters& eventParameters) = 0;

 private:
  TextList enabledEventNames_;
  TextMap commonEventParameters_;
  TextMap eventNameMap_;
  TextMap eventParameterNameMap_;
};

}  // namespace plinkora::common
