/*
 * Brings up the services, loads the first scene and drives each frame through a fixed sequence of
 * steps. The constructor installs the services before it registers the components, and
 * LoadFirstScene and RunFrame then reach them through their single instances. The order within
 * RunFrame is a contract: later steps see what earlier ones changed in the same frame.
 */
#include "platform/host/engine.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/animation/clip_player.h"
#include "platform/animation/tween.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/host/platform_components.h"
#include "platform/io/app_settings.h"
#include "platform/io/data_folder_lock.h"
#include "platform/io/device.h"
#include "platform/io/resources.h"
#include "platform/io/stored_settings.h"
#include "platform/io/web_request.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/screen.h"

namespace plinkora {
namespace {

// Installed in the order in which they use one another, since they end in the reverse.
void InstallServices(const EngineOptions& options) {
  Log& log = Log::Instance();
  const auto packageDir = options.packageDir.empty() ? FindPackageDir() : options.packageDir;
  const AppSettings& settings = InstallEngineOwned(
      std::make_unique<AppSettings>(packageDir / "settings.json", options.settingsFiles));
  // The cast needs the names to stand in the order of Severity's values.
  log.SetThreshold(static_cast<Severity>(
      settings.GetChoice("logLevel", {"debug", "info", "warning", "error", "silent"})));

  Clock::Instance().SetWallClock(options.wallClock);
  Random::Instance().Seed(options.seed);
  // Taken before the database in the same folder is opened, so a second copy of the game is turned
  // away without touching it.
  InstallEngineOwned(std::make_unique<DataFolderLock>(options.dataDir));
  InstallEngineOwned(std::make_unique<Device>(Device::Detect(options.dataDir, packageDir)));
  InstallEngineOwned(std::make_unique<StoredSettings>(options.dataDir / "settings.db"));
  InstallEngineOwned(std::make_unique<Resources>(packageDir));
  InstallEngineOwned(std::make_unique<WebClient>(options.loadWebLibraryAtOnce));
  // The results are unused: these calls fix the place of each instance in the order of
  // installation.
  Scheduler::Instance();
  TweenPlayer::Instance();
  World::Instance();
  Screen::Instance().Resize(options.width, options.height);
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
  InstallServices(options);
  RegisterPlatformComponents();
}

// The body runs before `instances_` is destroyed, so quit hooks and the destruction of nodes can
// still use the services.
Engine::~Engine() {
  World::Instance().NotifyQuit();
  World::Instance().Clear();
}

void Engine::LoadFirstScene(const std::string& name, const Action& loadHook) {
  // Not through the resource cache: the scene is the largest template, and is needed only once.
  const std::string path = "scenes/" + name;
  const auto json = Resources::Instance().Read(AssetKind::Template, path);
  if (!json) throw std::runtime_error(fmt::format("the package has no template \"{}\"", path));
  World::Instance().LoadScene(name, Template(path, *json, Resources::Instance()),
                              LoadSceneMode::Additive);
  // Runs after the scene is loaded, so the hook can find its nodes; an empty hook is skipped.
  if (loadHook) Guarded("the load hook", loadHook);
}

void Engine::RunFrame(double elapsedRealSeconds) {
  World& world = World::Instance();
  Scheduler& scheduler = Scheduler::Instance();
  // Comes first so that everything below works with the new frame's time.
  Clock::Instance().BeginFrame(elapsedRealSeconds);

  WebClient::Instance().Pump();
  scheduler.RunPosted();
  // Controls bind their listeners when they start, so they start before they can be tapped.
  world.RunStarts();
  Input::Instance().BeginFrame();
  Guarded("a pointer event", [] { EventSystem::Instance().ProcessInput(); });

  world.RunFixedUpdates();
  world.RunUpdates();
  TweenPlayer::Instance().Step();
  Guarded("a clip", ClipPlayer::StepAll);
  scheduler.RunInvokes();
  scheduler.ResumeRoutines();
  world.RunLateUpdates();

  // Destruction precedes layout, so that nodes on their way out take up no room, and routines
  // waiting for the end of the frame resume with the layout done.
  world.DestroyPending();
  Guarded("the layout", UpdateLayouts);
  scheduler.ResumeEndOfFrame();
  // Last, so that settings changed anywhere in the frame, even by those routines, go into this
  // commit.
  StoredSettings::Instance().Save();
}

}  // namespace plinkora
