/*
 * Connects the framework's callers to one ad runtime. On Init the module picks the runtime, binds
 * itself to its notifications and subscribes to the frame update, which drives the runtime's
 * queue. StartInit comes after that and hands over the parameter. Show requests go down to the
 * runtime, while its loaded, shown and closed notices come back up and are raised as events.
 */
#include "framework/content/ads/ad_manager.h"

#include <utility>

#include "framework/content/ads/ad_assist_data.h"
#include "framework/content/ads/ad_factory.h"
#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/telemetry/q_logger.h"

namespace plinkora::framework {
namespace {

// Guards each subscriber separately, so one that throws does not keep the rest from being told.
// The arguments are passed on as they are and not moved, because several subscribers read them.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, Args... args) {
  event.ForEach([&](const auto& subscriber) { QLogger::Guard([&] { subscriber(args...); }); });
}

}  // namespace

AdManager& ModuleHub::Ad() { return Get<AdManager>(); }

void AdManager::OnEvent(ModuleState state) {
  if (state != ModuleState::Init) return;
  mRuntime = AdFactory::FindInstallRuntime();
  Bind();
  ModuleHub::Mono().update.Subscribe(*this, [this] { AdUpdate(); });
}

void AdManager::StartInit(std::string parameter) {
  // Tested before the lock is entered, so a call made without a runtime does not use up the single
  // start.
  if (!mRuntime) {
    QLogger::Error("Can Not Found Ad");
    return;
  }
  if (BoolLock::Enter(std::string(kInitLock))) return;
  mRuntime->SetParam(std::move(parameter));
  mRuntime->Start();
}

void AdManager::ShowVideo(AdShowCallback callback, AdShowParam param) {
  Show(AdType::Reward, std::move(callback), std::move(param));
}

void AdManager::ShowFull(AdShowCallback callback, AdShowParam param) {
  Show(AdType::Full, std::move(callback), std::move(param));
}

void AdManager::Show(AdType kind, AdShowCallback callback, AdShowParam param) {
  if (mRuntime) return mRuntime->ShowWithType(kind, std::move(callback), std::move(param));
  // Without a runtime the request is still answered, so a caller waiting for the outcome is not
  // left hanging.
  if (callback) QLogger::Guard([&] { callback(AdErrorCode::NoInst); });
}

void AdManager::ShowOfferWall(OfferWallCallback callback, const AdShowParam& param) {
  if (mRuntime) return mRuntime->ShowOfferWall(std::move(callback), param);
  if (callback) QLogger::Guard([&] { callback(OfferWallShowData{.isError = true}); });
}

void AdManager::UseDummy() { Use(AdFactory::dummyInstance(), AdAssistData::kDummyAppKey); }

void AdManager::UseFavour() { Use(AdFactory::favourInstance(), AdAssistData::kFavourAppKey); }

void AdManager::Use(std::shared_ptr<AdRuntimeBase> runtime, std::string_view parameter) {
  // The new runtime is bound before it is started, because units may report as soon as they load
  // and need the callbacks in place.
  mRuntime = std::move(runtime);
  Bind();
  StartInit(std::string(parameter));
}

// Callbacks are held by the runtime, not by this module, so each runtime that is put in place
// needs its own binding.
void AdManager::Bind() {
  if (!mRuntime) return;
  mRuntime->Init(VeGameAction<AdType>(*this, [this](AdType kind) { AdLoaded(kind); }),
                 AdShownAction(*this, [this](const AdImpressionData* data) { AdShown(data); }),
                 VeGameAction<AdType>(*this, [this](AdType kind) { AdClose(kind); }));
}

void AdManager::AdUpdate() {
  if (mRuntime) mRuntime->UpdateFrame();
}

void AdManager::AdLoaded(AdType kind) { RaiseGuarded(adLoaded, kind); }
void AdManager::AdShown(const AdImpressionData* data) { RaiseGuarded(adSuccessShown, data); }
void AdManager::AdClose(AdType kind) { RaiseGuarded(adClose, kind); }

}  // namespace plinkora::framework
