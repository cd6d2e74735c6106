/*
 * Gathers the available SDK adapters at the module's Init event, then initialises them and
 * forwards statistics to them. OnEvent fills mAllSdk, reads the saved organic flag and subscribes
 * to the event bus, through which later reports update the app's flags or are raised again as this
 * module's own events. The static getters don't use that list but ask AdapterHub directly.
 */
#include "framework/runtime/telemetry/sdk_manager.h"

#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/core/vellix_app.h"
#include "framework/runtime/persist/persist_helper.h"

namespace plinkora::framework {
namespace {

// Written by the attribution adapter; anything but 0 stands for a campaign.
constexpr std::string_view kOrganicKey = "AppsFlyerOrganicKey";

void ReadOrganicFlag() {
  VellixApp::Instance().isOrganic = PersistHelper::GetInt(kOrganicKey) == 0;
}

}  // namespace

SdkManager& ModuleHub::SDK() { return Get<SdkManager>(); }

void SdkManager::Init() {
  // Enter gives true if the name was taken before. Init has to come after the module's Init event:
  // with mAllSdk still empty, it would use up the lock and initialise nothing.
  if (BoolLock::Enter("VellixSDKInit")) return;
  for (IBaseSdk* sdk : mAllSdk) sdk->Init();
}

IStatisticSdk* SdkManager::GetEvent(GameSettingNames name) {
  if (name == GameSettingNames::FireBase) return AdapterHub::Firebase();
  if (name == GameSettingNames::Appsflyer) return AdapterHub::Appsflyer();
  return nullptr;
}

IConversionSdk* SdkManager::GetConversion(GameSettingNames name) {
  if (name != GameSettingNames::Appsflyer) return nullptr;
  // The cast gives null both when there is no adapter and when the adapter lacks the conversion
  // contract.
  return dynamic_cast<IConversionSdk*>(AdapterHub::Appsflyer());
}

std::optional<std::string> SdkManager::GetAppsflyerId() {
  auto* sdk = dynamic_cast<IIdSdk*>(AdapterHub::Appsflyer());
  return sdk ? std::optional(sdk->GetId()) : std::nullopt;
}

void SdkManager::SetTag(const std::string& tag) {
  if (auto* sdk = dynamic_cast<ITagSdk*>(AdapterHub::Onesingal())) sdk->SetTag(tag);
}

void SdkManager::OnEvent(ModuleState state) {
  if (state != ModuleState::Init) return;
  // The list order is also the order of initialising and tracking. The pointers are borrowed from
  // AdapterHub, which keeps the adapters alive.
  mAllSdk = {AdapterHub::Bugly(), AdapterHub::Appsflyer(), AdapterHub::Firebase(),
             AdapterHub::Onesingal(), AdapterHub::Weixin()};
  // Init calls each entry without a check, so the nulls of absent adapters must go.
  std::erase(mAllSdk, nullptr);
  // This takes the flag from what was saved earlier; a conversion event reads it again.
  ReadOrganicFlag();
  Listen();
}

void SdkManager::Listen() {
  const VeGameAction<std::string> onUserId(
      *this, [this](const std::string& id) { onReceiveOneSignalUserId.Raise(id); });
  const VeGameAction<std::string> onConversion(*this, [this](const std::string& data) {
    ReadOrganicFlag();
    onAppsflyerCallback.Raise(data);
  });
  // This handler only ever sets the flag, so a later event cannot clear it.
  const VeGameAction<> onPushOpen([] { VellixApp::Instance().isPushOpen = true; });

  EventManager& events = ModuleHub::Event();
  events.Add(EventId::kReceiveOneSignalUserId, onUserId);
  events.Add(EventId::kAppsflyerConversion, onConversion);
  events.Add(EventId::kPushOpen, onPushOpen);
}

}  // namespace plinkora::framework
