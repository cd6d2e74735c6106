#pragma once

#include <string>
#include <vector>

#include "backend/records/log_event_dto.h"
#include "backend/records/tavoro_core_config.h"
#include "common/events/event_reporter_abstract.h"
#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace plinkora::backend {

class Tavoro;

// Collects events in a waiting list and uploads them in batches. The list is stored only after an
// upload has succeeded, so the events since then are lost at quit.
class TavoroLogEventReporter final : public common::EventReporterAbstract, public Owner {
 public:
  // What it takes is decided by the names that the hub initialises it with, not by `eventNames`.
  TavoroLogEventReporter(Tavoro& tavoro, common::TextList eventNames);

  std::string Name() const override { return "Tavoro"; }
  const common::TextList& eventNames() const { return eventNames_; }
  std::string BaseUrl() const;
  std::string LogEventUrl() const { return BaseUrl() + "logEvent/logEvent"; }

  // Uploads the events that have an account id. The server answers with the ids to send again.
  Task<> ReportWaitingList();
  void SaveWaitingList();
  void GetWaitingList();

 private:
  // Offline the list grows for as long as the game runs. Each event is encoded once, as it comes,
  // so that an attempt to upload them all costs the frame no more than a copy.
  struct Waiting {
    explicit Waiting(const LogEventDto& event);

    std::string id;
    bool hasAccount;
    std::string json;
  };

  void AfterInitialize(const common::TextList& enabledEventNames,
                       const common::TextMap& eventNameMap,
                       const common::TextMap& eventParameterNameMap) override;
  void LogEventInternal(const std::string& name,
                        const common::EventParameters& eventParameters) override;
  void AddDeviceParameters();
  void TavoroOnInitialSuccessed(const std::string& accountId);
  void OnGetConfigurationSuccessed(const TavoroCoreConfig& config);

  Handle<Tavoro> tavoro_;
  common::TextList eventNames_;
  // Oldest first.
  std::vector<Waiting> waitingList_;
};

}  // namespace plinkora::backend
