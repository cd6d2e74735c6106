#pragma once

#include <memory>
#include <string>

#include "framework/content/ads/ad_runtime_base.h"
#include "framework/runtime/core/module_hub.h"
#include "platform/core/event.h"

namespace plinkora::framework {

// The framework's ad module, apart from the game's ad layer: it owns one runtime, ticks it every
// frame, starts it once a process, and passes its notifications on as events.
//
//   ModuleHub::Ad().StartInit("");
//   ModuleHub::Ad().ShowVideo([](AdErrorCode code) { if (code == AdErrorCode::None) Pay(); }, {});
class AdManager final : public VeGameModule {
 public:
  static constexpr std::string_view kInitLock = "AdManagerInit";

  // An empty parameter keeps the runtime's own.
  void StartInit(std::string parameter);
  bool HasVideo() const { return mRuntime && mRuntime->HasAd(AdType::Reward); }
  bool HasFull() const { return mRuntime && mRuntime->HasAd(AdType::Full); }
  bool HasOfferWall() const { return mRuntime && mRuntime->HasOfferWall(); }
  // Each callback is called exactly once, with the show's outcome.
  void ShowVideo(AdShowCallback callback, AdShowParam param);
  void ShowFull(AdShowCallback callback, AdShowParam param);
  void ShowOfferWall(OfferWallCallback callback, const AdShowParam& param);
  void UseDummy();
  void UseFavour();

  AdRuntimeBase* runtime() const { return mRuntime.get(); }

  void OnEvent(ModuleState state) override;

  // Null data means that nothing filled it.
  Event<const AdImpressionData*> adSuccessShown;
  Event<AdType> adClose;
  Event<AdType> adLoaded;

 private:
  void Use(std::shared_ptr<AdRuntimeBase> runtime, std::string_view parameter);
  void Bind();
  void Show(AdType kind, AdShowCallback callback, AdShowParam param);
  void AdUpdate();
  void AdLoaded(AdType kind);
  void AdShown(const AdImpressionData* data);
  void AdClose(AdType kind);

  std::shared_ptr<AdRuntimeBase> mRuntime;
};

}  // namespace plinkora::framework
