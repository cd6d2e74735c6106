/*
 * Opens and unloads scenes in tasks posted to the scheduler, and runs a map load in two steps: its
 * bundle first, then its scene on top of the rest. mCurLoadData holds the map in progress from
 * LoadMapAsync through OnSceneLoaded to MapLoaded. Its name doubles as the busy flag, so clearing
 * it is what lets the next map in.
 */
#include "framework/content/scenes/scene_manager.h"

#include <utility>

#include <fmt/format.h>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/bundles/load_config_sheet.h"
#include "framework/runtime/core/timer_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/scheduler.h"
#include "platform/io/resources.h"

namespace plinkora::framework {

SceneManager& ModuleHub::Scene() { return Get<SceneManager>(); }

void MapLoadData::Set(std::string mapName, VeGameAction<> callback) {
  name = std::move(mapName);
  mCallback = std::move(callback);
}

void MapLoadData::Finish() {
  // Callback and name are taken out before the call, so that the callback may itself ask for the
  // next map; with the name still set, LoadMapAsync would drop that request.
  const VeGameAction<> callback = std::exchange(mCallback, nullptr);
  name.clear();
  if (callback) QLogger::Guard([&] { callback(); });
}

void MapLoadData::Clear() {
  mCallback = nullptr;
  name.clear();
}

void SceneManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Dispose) Clear();
}

void SceneManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode,
                                  VeGameAction<const std::string&> callback) {
  OpenScene(sceneName, mode, VeGameAction<>(*this, [this, sceneName, callback] {
              CallBackLate([sceneName, callback] {
                if (callback) callback(sceneName);
              });
            }));
}

void SceneManager::UnloadSceneAsync(const std::string& sceneName, VeGameAction<> callback) {
  Scheduler::Instance().Post(*this, [this, sceneName, callback] {
    World::Instance().UnloadScene(sceneName);
    CallBackLate(callback);
  });
}

void SceneManager::LoadMapAsync(const std::string& mapName, VeGameAction<> callback) {
  // mapName must not be empty: an empty name reads as no load in progress, and OnSceneLoaded would
  // ignore the answer.
  if (mCurLoadData.isLoading()) return;
  mCurLoadData.Set(mapName, std::move(callback));
  ModuleHub::Asset().LoadAsset(
      AssetSubType::Map, mapName, mapName,
      AssetCallback(*this, [this](const IAssestResponse& response) { OnSceneLoaded(response); }));
}

// Goes on whatever the response holds, because OpenScene looks the scene up by name and falls back
// to the app's own. After Clear there is no name, and a late answer is dropped.
void SceneManager::OnSceneLoaded(const IAssestResponse& /*response*/) {
  if (!mCurLoadData.isLoading()) return;
  OpenScene(mCurLoadData.name, LoadSceneMode::Additive,
            VeGameAction<>(*this, [this] { MapLoaded(); }));
}

// Unlike the scene callbacks, the map's runs right here, in the task that opened the scene,
// without the wait of CallBackLate.
void SceneManager::MapLoaded() {
  if (mCurLoadData.isLoading()) mCurLoadData.Finish();
}

void SceneManager::UnloadMapAsync(const std::string& mapName, VeGameAction<> callback) {
  ModuleHub::Asset().DelBundle(AssetSubType::Map, mapName);
  UnloadSceneAsync(mapName, std::move(callback));
}

// A scene comes from an open map bundle, or else from the app's own scenes.
void SceneManager::OpenScene(const std::string& sceneName, LoadSceneMode mode,
                             VeGameAction<> opened) {
  Scheduler::Instance().Post(*this, [sceneName, mode, opened] {
    TemplateRef scene;
    if (const BundleAssetRef asset = AssetBundle::FindLoaded(sceneName, BundleAssetType::Scene)) {
      scene = asset->scene;
    } else {
      QLogger::Guard([&] { scene = Resources::Instance().LoadTemplate("scenes/" + sceneName); });
    }
    if (scene) {
      World::Instance().LoadScene(sceneName, *scene, mode);
    } else {
      QLogger::Error(fmt::format("VB__ No Scene {}", sceneName));
    }
    // Runs even without a scene; otherwise a missing map would stay in mCurLoadData and block the
    // next one.
    if (opened) opened();
  });
}

void SceneManager::CallBackLate(VeGameAction<> callback) {
  ModuleHub::Timer().WaitLateUpdate(1, VeGameAction<>(*this, [callback] {
                                      if (callback) callback();
                                    }));
}

}  // namespace plinkora::framework
