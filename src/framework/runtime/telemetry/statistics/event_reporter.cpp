/*
 * Hands statistics events to the reporters registered for the wanted channels. One Hub holds the
 * reporters, the wanted set, the report address and the provider of default arguments.
 * CheckChannel brings the reporters in line with the wanted set, both when SetChannel changes it
 * and at the first Send. That first Send also lets the push-open event go out ahead of its own.
 */
#include "framework/runtime/telemetry/statistics/event_reporter.h"

#include <utility>

#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/telemetry/statistics/common_receiver.h"
#include "framework/runtime/telemetry/statistics/sdk_reporters.h"
#include "framework/runtime/telemetry/statistics/server_appsflyer_data.h"
#include "framework/runtime/telemetry/statistics/server_reporter.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct Hub {
  ExDictionary<EventSendChannel, std::unique_ptr<EventReporter>> sAllReporter;
  // Until SetChannel is called the set is 2|4|8 = 14, so a Send before it registers a reporter for
  // all three channels.
  EventSendChannel sCurrentSendType = EventerArgs::kAllChannels;
  // Find returns a reference to this when a channel has no reporter, so its callers need no null
  // test.
  EmptyReporter sEmpty;
  std::string sReportUrl;
  EventReporter::Provider eventerProvider;
};

Hub& TheHub() { return EngineOwned<Hub>(); }

struct ChannelReporter {
  EventSendChannel channel;
  std::unique_ptr<EventReporter> (*create)();
};

template <class T>
std::unique_ptr<EventReporter> Make() {
  return std::make_unique<T>();
}

constexpr ChannelReporter kChannels[] = {
    {EventSendChannel::Appsflyer, &Make<AppsflyerReporter>},
    {EventSendChannel::Firebase, &Make<FirbaseReporter>},
    {EventSendChannel::Server, &Make<ServerReporter>},
};

void Register(Hub& hub, const ChannelReporter& entry) {
  std::unique_ptr<EventReporter> reporter = entry.create();
  reporter->Init();
  // The hub keeps the address, so a server reporter made after SetReportUrl still gets it; one
  // made before starts with an empty address.
  if (auto* server = dynamic_cast<ServerReporter*>(reporter.get())) server->SetUrl(hub.sReportUrl);
  // Added last, so a reporter whose Init throws is not registered, and the next CheckChannel tries
  // again.
  hub.sAllReporter.Add(entry.channel, std::move(reporter));
}

}  // namespace

void EventReporter::SetChannel(EventSendChannel set) {
  TheHub().sCurrentSendType = set;
  CheckChannel();
}

void EventReporter::SetReportUrl(const std::string& url) {
  Hub& hub = TheHub();
  hub.sReportUrl = url;
  // Without a server reporter Find gives the empty one, the cast yields null, and the address just
  // stays in the hub for Register.
  if (auto* server = dynamic_cast<ServerReporter*>(&Find(EventSendChannel::Server))) {
    server->SetUrl(url);
  }
}

void EventReporter::Send(const std::string& name) {
  StartOnce();
  // The base Report(name) builds the arguments inside each reporter, so a provider is asked once
  // per reporter, and its channel then decides who takes the event.
  for (const auto& [channel, reporter] : TheHub().sAllReporter) reporter->Report(name);
}

void EventReporter::Send(const EventerArgs& args) {
  StartOnce();
  for (const auto& [channel, reporter] : TheHub().sAllReporter) {
    // An event from ServerArgs has channel 2|8 = 10; 10 & 4 is 0, so Firebase is passed over while
    // the other two get it.
    if (HasChannel(args.channel, channel)) reporter->Report(args);
  }
}

void EventReporter::TrackPurchase(const std::string& amount) {
  if (auto* reporter = dynamic_cast<AppsflyerReporter*>(&Find(EventSendChannel::Appsflyer))) {
    reporter->ReportPurchase(amount);
  }
}

EventerArgs EventReporter::DefaultArgs(const std::string& name) {
  const Provider& provider = TheHub().eventerProvider;
  return provider ? provider(name) : EventerArgs{.eventName = name};
}

EventerArgs EventReporter::ServerArgs(const std::string& name) {
  EventerArgs args = DefaultArgs(name);
  args.channel = EventSendChannel::Appsflyer | EventSendChannel::Server;
  // Refresh reads the name, trigger, result and amounts from args, so it has to come after
  // DefaultArgs has filled them.
  args.eventValues = ServerAppsflyerData::Refresh(args);
  return args;
}

EventerArgs EventReporter::AppsflyerArgs(const std::string& name) {
  EventerArgs args = DefaultArgs(name);
  args.channel = EventSendChannel::Appsflyer | EventSendChannel::Firebase;
  return args;
}

EventReporter& EventReporter::Find(EventSendChannel channel) {
  Hub& hub = TheHub();
  const auto* reporter = hub.sAllReporter.Find(channel);
  return reporter ? **reporter : hub.sEmpty;
}

void EventReporter::SetProvider(Provider provider) {
  TheHub().eventerProvider = std::move(provider);
}

void EventReporter::StartOnce() {
  // The lock is held from here on, so the Send inside PushOpenHandler passes straight through and
  // does not recurse.
  if (BoolLock::Enter("StatisticReporter")) return;
  CheckChannel();
  // Comes after CheckChannel, since the push event would reach nobody before the reporters are
  // registered.
  CommonReceiver::PushOpenHandler();
}

void EventReporter::CheckChannel() {
  Hub& hub = TheHub();
  for (const ChannelReporter& entry : kChannels) {
    // For a set of Server alone, 8 & 2 and 8 & 4 are 0, so those two reporters are dropped if
    // present, and a server reporter that is already there stays with its state.
    const bool wanted = HasChannel(hub.sCurrentSendType, entry.channel);
    const bool registered = hub.sAllReporter.ContainsKey(entry.channel);
    if (wanted && !registered) Register(hub, entry);
    if (!wanted && registered) {
      // Dispose has to run first, as Remove destroys the reporter that the hub owns.
      hub.sAllReporter.Find(entry.channel)->get()->Dispose();
      hub.sAllReporter.Remove(entry.channel);
    }
  }
}

}  // namespace plinkora::framework
