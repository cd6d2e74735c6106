/*
 * Passes each event through the intercepts and then to the reporters, and keeps a bounded backlog
 * for reporters that join afterwards. LogEvent records the event first and goes on to Intercept
 * and Deliver only if the hub already exists. The backlog record and the event on its way point to
 * one parameter map, so a write through either shows in both. Backlog and hub are separate
 * engine-owned objects.
 */
#include "common/events/log_event_reporter.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>

#include "platform/core/engine_owned.h"

namespace plinkora::common {
namespace {

// LogEvent tests the size before it adds, so the backlog holds up to 101 events; the 102nd is
// still delivered but not kept for replay.
constexpr size_t kMaxPendingEvents = 101;

using PendingEvent = NamedEvent;

// Apart from the hub, because events are kept even before it exists.
struct Backlog {
  std::vector<PendingEvent> events;
};

std::vector<PendingEvent>& PendingEvents() { return EngineOwned<Backlog>().events; }

// An event whose name is already held adds its parameters to the held map instead of replacing it,
// so a pointer shared with the backlog stays in use. Equal pointers mean the same map, and
// skipping them also avoids adding to a map while iterating over it.
void Merge(EventSet& events, const NamedEvent& event) {
  const auto held = std::ranges::find(events, event.EventName, &NamedEvent::EventName);
  if (held == events.end()) {
    events.push_back(event);
  } else if (held->EventParameters != event.EventParameters) {
    for (const auto& [name, value] : *event.EventParameters) {
      held->EventParameters->TryAdd(name, value);
    }
  }
}

}  // namespace

LogEventReporter& LogEventReporter::Hub() { return EngineOwned<LogEventReporter>(); }

LogEventReporter& LogEventReporter::Initialize(CommonEventParameter commonEventParameter) {
  Hub().commonEventParameter_ = std::move(commonEventParameter);
  return Hub();
}

void LogEventReporter::AddEventReporter(std::shared_ptr<ILogEventReporter> eventReporter,
                                        TextList eventNames, TextMap eventNameMap,
                                        TextMap eventParameterNameMap) {
  LogEventReporter& hub = Hub();
  if (!eventReporter) return;
  const std::string reporterName = eventReporter->Name();
  hub.Logger().LogInformation("Add event reporter, Name:{0}.", reporterName);
  // Tested before Initialize, so a second reporter of the same name is neither set up nor sent the
  // backlog.
  if (hub.FindReporter(reporterName) != nullptr) return;

  eventReporter->Initialize(std::move(eventNames), std::move(eventNameMap),
                            std::move(eventParameterNameMap));
  for (const auto& [name, value] : hub.commonEventParameter_) {
    eventReporter->AddCommonEventParameter(name, value);
  }
  hub.eventReporters_.push_back(eventReporter);

  // The copy keeps the loop valid if the reporter logs an event while it receives one, since that
  // may grow the backlog. The new event is not in the copy but arrives live, because the reporter
  // is already registered.
  const std::vector<PendingEvent> replayed = PendingEvents();
  for (const PendingEvent& event : replayed) {
    hub.Logger().LogInformation("Send pending event:{0} to {1}", event.EventName, reporterName);
    eventReporter->LogEvent(event.EventName, *event.EventParameters);
  }
}

void LogEventReporter::AddIntercept(std::shared_ptr<ILogEventIntercept> intercept) {
  auto& chain = Hub().intercepts_;
  if (!intercept) return;
  // The newcomer goes to the end before the stable sort, so equal orders run in the order they
  // were added: with orders 10 and 20 held, a new 10 runs second.
  std::erase_if(chain, [&](const auto& each) { return each->Name() == intercept->Name(); });
  chain.push_back(std::move(intercept));
  std::ranges::stable_sort(chain, {}, &ILogEventIntercept::Order);
}

void LogEventReporter::AddCommonEventParameter(const std::string& parameterName,
                                               const std::string& value) {
  Hub().commonEventParameter_.Set(parameterName, value);
  for (const auto& reporter : Hub().eventReporters_) {
    reporter->AddCommonEventParameter(parameterName, value);
  }
  for (const PendingEvent& event : PendingEvents()) {
    event.EventParameters->TryAdd(parameterName, value);
  }
}

void LogEventReporter::ChangeEnabledEventNames(const std::string& reporterName,
                                               TextList eventNames) {
  ILogEventReporter* reporter = Hub().FindReporter(reporterName);
  if (reporter != nullptr) reporter->ChangeEnabledEventNames(std::move(eventNames));
}

void LogEventReporter::ChangeEventNameMap(const std::string& reporterName, TextMap eventNameMap) {
  ILogEventReporter* reporter = Hub().FindReporter(reporterName);
  if (reporter != nullptr) reporter->ChangeEventNameMap(std::move(eventNameMap));
}

void LogEventReporter::ChangeEventParameterNameMap(const std::string& reporterName,
                                                   TextMap eventParameterNameMap) {
  ILogEventReporter* reporter = Hub().FindReporter(reporterName);
  if (reporter != nullptr) reporter->ChangeEventParameterNameMap(std::move(eventParameterNameMap));
}

void LogEventReporter::EnableAbGroup(const std::vector<AbGroup>& groups,
                                     const TextList& eventNames) {
  LogEventReporter& hub = Hub();
  for (const AbGroup& group : groups) {
    std::erase_if(hub.abGroups_, [&](const AbGroup& each) { return each.Name == group.Name; });
    hub.abGroups_.push_back(group);
  }
  for (const std::string& name : eventNames) AddOnce(hub.abGroupEventNames_, name);
}

void LogEventReporter::LogEvent(const std::string& name, EventParameters eventParameters) {
  NamedEvent event{name, std::make_shared<EventParameters>(std::move(eventParameters))};
  // Kept before any intercept runs. The record shares the map, so parameters added on the way
  // reach it, but derived events are not recorded.
  if (PendingEvents().size() < kMaxPendingEvents) PendingEvents().push_back(event);

  const auto* hub = FindEngineOwned<LogEventReporter>();
  if (hub == nullptr) return;
  hub->Logger().LogInformation("Log event: {0}", name);
  hub->Deliver(hub->Intercept(std::move(event)));
}

ILogEventReporter* LogEventReporter::FindReporter(const std::string& name) const {
  const auto found = std::ranges::find(eventReporters_, name, &ILogEventReporter::Name);
  return found == eventReporters_.end() ? nullptr : found->get();
}

// Results are merged and nothing is taken out, so an intercept that returns an empty set does not
// stop the event. If an intercept turns A into A and B, the next one runs once for each. When
// Execute throws, that call adds no event, but changes it already made to the shared parameters
// stay.
EventSet LogEventReporter::Intercept(NamedEvent event) const {
  EventSet events{std::move(event)};
  for (const auto& intercept : intercepts_) {
    // An intercept sees what the earlier ones derived, but not what it derives itself.
    const EventSet seen = events;
    for (const auto& [name, parameters] : seen) {
      try {
        for (const NamedEvent& each : intercept->Execute(name, parameters)) Merge(events, each);
      } catch (const std::exception& error) {
        Logger().LogError("{0} failed on the event {1}: {2}", intercept->Name(), name,
                          error.what());
      }
    }
  }
  return events;
}

// The try stands inside both loops, so a reporter that throws on one event is still given the
// next.
void LogEventReporter::Deliver(const EventSet& events) const {
  for (const auto& reporter : eventReporters_) {
    for (const auto& [name, parameters] : events) {
      try {
        reporter->LogEvent(name, *parameters);
      } catch (const std::exception& error) {
        Logger().LogError(error.what());
      }
    }
  }
}

}  // namespace plinkora::common
