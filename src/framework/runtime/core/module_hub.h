#pragma once

#include "framework/runtime/core/module_entry.h"

namespace plinkora::framework {

class AdManager;
class AssetManager;
class EventManager;
class IoManager;
class LanguageManager;
class MonoManager;
class PatchManager;
class PluginManager;
class PreloadManager;
class ReporterManager;
class SaverManager;
class SceneManager;
class SdkManager;
class SettingManager;
class SoundManager;
class TaskManager;
class ThingManager;
class ThreadManager;
class TimerManager;
class UIManager;
class UpdaterManager;
class WebRequestManager;

// The way to every module; the first access makes it. Do not keep the reference, because a reset
// of the framework replaces the module. A worker may ask only for one that exists already.
//
// Each getter is defined beside its module, so the runtime depends on nothing that builds on it:
//   UIManager& ModuleHub::UI() { return Get<UIManager>(); }
class ModuleHub {
 public:
  // Not a module: it outlives every reset.
  static MonoManager& Mono();

  static EventManager& Event();
  static IoManager& IO();
  static PluginManager& Plugin();
  static ReporterManager& Reporter();
  static SaverManager& Saver();
  static SdkManager& SDK();
  static SettingManager& Setting();
  static TaskManager& Task();
  static ThreadManager& Thread();
  static TimerManager& Timer();
  static WebRequestManager& Web();

  static AdManager& Ad();
  static AssetManager& Asset();
  static LanguageManager& Lang();
  static PatchManager& Patch();
  static PreloadManager& Preload();
  static SceneManager& Scene();
  static SoundManager& Sound();
  static ThingManager& Thing();
  static UIManager& UI();
  static UpdaterManager& Updater();

  // Forgets the cached modules; the next access asks ModuleEntry again.
  static void Clear();

 private:
  template <class T>
  static T& Get() {
    return static_cast<T&>(Get(ModuleType::Of<T>()));
  }
  static VeGameModule& Get(const ModuleType& type);
};

}  // namespace plinkora::framework
