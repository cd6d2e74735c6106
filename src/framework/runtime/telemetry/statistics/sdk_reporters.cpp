/*
 * Passes events on to the adapters that SdkManager holds, looking them up at each call, so an
 * event without an adapter is dropped silently. The attribution adapter gets the name and the flat
 * values, the analytics adapter the name alone.
 */
#include "framework/runtime/telemetry/statistics/sdk_reporters.h"

#include "framework/runtime/telemetry/sdk_manager.h"

namespace plinkora::framework {

void AppsflyerReporter::Report(const EventerArgs& args) {
  IStatisticSdk* sdk = SdkManager::GetEvent(GameSettingNames::Appsflyer);
  if (sdk == nullptr || !HasChannel(args.channel, EventSendChannel::Appsflyer)) return;
  // An event without flat values goes out with an empty map.
  sdk->TrackEvent(args.eventName, args.eventValues.value_or(EventValues()));
}

void AppsflyerReporter::ReportPurchase(const std::string& amount) {
  // A purchase carries no channel, so the adapter's presence is the sole condition.
  if (IStatisticSdk* sdk = SdkManager::GetEvent(GameSettingNames::Appsflyer)) {
    sdk->TrackPurchase(amount);
  }
}

void FirbaseReporter::Report(const EventerArgs& args) {
  IStatisticSdk* sdk = SdkManager::GetEvent(GameSettingNames::FireBase);
  if (sdk != nullptr && HasChannel(args.channel, EventSendChannel::Firebase)) {
    sdk->TrackEvent(args.eventName);
  }
}

}  // namespace plinkora::framework
