/*
 * Starts the framework and holds the app-wide flags in one engine-owned object, which the static
 * methods reach through Instance(). The load hook sets the flags before it makes the frame host.
 * The start step disposes the modules first and attaches the SDKs after that, so the SDK set-up is
 * not lost to the reset. A named BoolLock guards both attach steps, and their work runs when Enter
 * returns false.
 */
#include "framework/runtime/core/vellix_app.h"

#include <utility>

#include "framework/runtime/core/bool_lock.h"
#include "framework/runtime/core/event_manager.h"
#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/telemetry/debug_components.h"
#include "framework/runtime/telemetry/sdk_manager.h"
#include "framework/runtime/util/game_util.h"
#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/io/device.h"
#include "platform/ui/screen.h"

namespace plinkora::framework {
namespace {

#ifdef DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

constexpr float kTallScreenRatio = 1.97f;

}  // namespace

VellixApp& VellixApp::Instance() { return EngineOwned<VellixApp>(); }

void VellixApp::OnSceneLoaded() {
  GamePlatformHelper::Check();
  Mono().Init();
}

void VellixApp::StartLaunch() {
  ModuleEntry::OnEvent(ModuleState::Dispose);
  AttachSDK();
}

void VellixApp::AttachSDK() {
  if (!BoolLock::Enter("ApplicationAttachSDK")) SDK().Init();
}

void VellixApp::AttachDebugInfo() {
  if (kDebugBuild && !BoolLock::Enter("ApplicationAttachDebug")) Mono().AddComponent<FpsViewer>();
}

// The saved scale doubles as the paused flag. At a scale of 1.5 the first call saves 1.5 and sets
// 0; without the early return a second call would save 0, and Resume would leave the game frozen.
void VellixApp::Pause() {
  std::optional<float>& saved = Instance().sOldTimeScale;
  Clock& clock = Clock::Instance();
  if (saved) return;
  saved = clock.timeScale();
  clock.SetTimeScale(0.f);
}

void VellixApp::Resume() {
  // Taking the value also empties the slot, so a Resume without a Pause leaves the clock alone.
  if (const auto saved = std::exchange(Instance().sOldTimeScale, std::nullopt)) {
    Clock::Instance().SetTimeScale(*saved);
  }
}

void VellixApp::SetUesrId(std::string id) {
  // Stored before the dispatch, so that a listener can already read userId.
  Instance().userId = std::move(id);
  Event().Dispatch(EventId::kReceivedUserId);
}

void VellixApp::Gc() {
  Instance().onGc.Raise();
  GameUtil::GcOnce();
}

void GamePlatformHelper::Check() {
  const RuntimePlatform platform = Device::Instance().platform;
  VellixApp& app = VellixApp::Instance();
  app.isEditor =
      platform == RuntimePlatform::MacEditor || platform == RuntimePlatform::WindowsEditor;
  app.isIOS = platform == RuntimePlatform::IPhone;
  app.isAndroid = platform == RuntimePlatform::Android;
  app.isMobile = app.isIOS || app.isAndroid;
  // This is what remains: a platform that is neither an editor, an iPhone nor Android counts as
  // desktop.
  app.isWin = !app.isEditor && !app.isMobile;
  CheckIphoneX();
}

void GamePlatformHelper::CheckIphoneX() {
  const Screen& screen = Screen::Instance();
  // Height over width: 2400 by 1080 gives 2.22 and passes the limit, 1920 by 1080 gives 1.78 and
  // does not.
  const float ratio = static_cast<float>(screen.height()) / static_cast<float>(screen.width());
  VellixApp& app = VellixApp::Instance();
  app.isIphoneX = false;
  if (ratio >= kTallScreenRatio) app.isFullScreen = true;
}

}  // namespace plinkora::framework
