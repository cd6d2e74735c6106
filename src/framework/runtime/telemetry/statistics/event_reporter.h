#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/runtime/telemetry/statistics/eventer_args.h"

namespace plinkora::framework {

// The statistics hub, and the base of the reporter of each channel. Its state belongs to the app,
// not to the framework's modules, so a reset keeps it. Main thread only.
//
//   EventReporter::SetChannel(EventSendChannel::Server);
//   EventReporter::Send(EventReporter::ServerArgs("deem_ui_show").SetTrigger("menu"));
class EventReporter {
 public:
  // Lets the app give every event its own defaults.
  using Provider = std::function<EventerArgs(const std::string& name)>;

  virtual ~EventReporter() = default;

  // When the reporter is registered and when it is dropped.
  virtual void Init() {}
  virtual void Dispose() {}
  // Each reporter decides by the event's channel whether it takes it.
  virtual void Report(const std::string& name) { Report(DefaultArgs(name)); }
  virtual void Report(const EventerArgs& args) = 0;

  // Registers a reporter for each channel of the set, and drops the others.
  static void SetChannel(EventSendChannel set);
  static void SetReportUrl(const std::string& url);
  // What a reporter throws reaches the caller, and the reporters after it get nothing.
  static void Send(const std::string& name);
  static void Send(const EventerArgs& args);
  static void TrackPurchase(const std::string& amount);

  static EventerArgs DefaultArgs(const std::string& name);
  // For the attribution service and the server, with the flat attribution values.
  static EventerArgs ServerArgs(const std::string& name);
  // For the attribution and the analytics services.
  static EventerArgs AppsflyerArgs(const std::string& name);
  // An empty reporter for a channel without one.
  static EventReporter& Find(EventSendChannel channel);

  static void SetProvider(Provider provider);

 private:
  static void StartOnce();
  static void CheckChannel();
};

// Takes everything and does nothing.
class EmptyReporter final : public EventReporter {
 public:
  void Report(const EventerArgs& /*args*/) override {}
};

}  // namespace plinkora::framework
