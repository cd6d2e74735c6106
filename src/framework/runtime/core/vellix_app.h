#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/runtime/core/module_hub.h"
#include "platform/core/event.h"

namespace plinkora::framework {

// The framework's front door: its start-up, its flags and a shortcut to each module.
class VellixApp {
 public:
  // On every platform.
  static constexpr std::string_view osName = "android";

  static VellixApp& Instance();

  // The load hook, for after the first scene has woken and before it starts: sets the platform
  // flags and makes the frame host.
  static void OnSceneLoaded();
  // For the game's start step. It resets the framework, so whatever was subscribed, posted or
  // started before is dropped.
  static void Init() { StartLaunch(); }
  static void StartLaunch();
  static void AttachSDK();
  // Does its work only in a build that defines DEBUG_BUILD.
  static void AttachDebugInfo();

  // Stop and restart game time. A repeat of either is ignored.
  static void Pause();
  static void Resume();

  // Also dispatches EventId::kReceivedUserId.
  static void SetUesrId(std::string id);
  // Lets go of the assets that nothing holds.
  static void Gc();

  static AdManager& Ad() { return ModuleHub::Ad(); }
  static EventManager& Event() { return ModuleHub::Event(); }
  static IoManager& IO() { return ModuleHub::IO(); }
  static LanguageManager& Lang() { return ModuleHub::Lang(); }
  static MonoManager& Mono() { return ModuleHub::Mono(); }
  static PatchManager& Patch() { return ModuleHub::Patch(); }
  static PluginManager& Plugin() { return ModuleHub::Plugin(); }
  static PreloadManager& Preload() { return ModuleHub::Preload(); }
  static ReporterManager& Reporter() { return ModuleHub::Reporter(); }
  static SaverManager& Saver() { return ModuleHub::Saver(); }
  static SceneManager& Scene() { return ModuleHub::Scene(); }
  static SdkManager& SDK() { return ModuleHub::SDK(); }
  static SettingManager& Setting() { return ModuleHub::Setting(); }
  static SoundManager& Sound() { return ModuleHub::Sound(); }
  static ThingManager& Thing() { return ModuleHub::Thing(); }
  static ThreadManager& Thread() { return ModuleHub::Thread(); }
  static TimerManager& Timer() { return ModuleHub::Timer(); }
  static UIManager& UI() { return ModuleHub::UI(); }
  static UpdaterManager& Updater() { return ModuleHub::Updater(); }
  static WebRequestManager& Web() { return ModuleHub::Web(); }

  // The player did not come through an advertising campaign.
  bool isOrganic = false;
  // The app was opened from a push notification.
  bool isPushOpen = false;
  // Any desktop, whatever its system.
  bool isWin = false;
  bool isAndroid = false;
  bool isEditor = false;
  bool isIOS = false;
  bool isMobile = false;
  bool isIphoneX = false;
  // The screen is tall enough to have a notch.
  bool isFullScreen = false;
  std::string userId;

  // Raised by Gc. A module that holds assets subscribes, and unloads the unused ones.
  plinkora::Event<> onGc;

 private:
  // Set while paused.
  std::optional<float> sOldTimeScale;
};

// Sets VellixApp's platform flags from the device and the screen.
class GamePlatformHelper {
 public:
  static void Check();
  // Never takes `isFullScreen` back.
  static void CheckIphoneX();
};

}  // namespace plinkora::framework
