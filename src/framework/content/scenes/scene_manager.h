#pragma once

#include <string>

#include "framework/content/bundles/i_assest_response.h"
#include "framework/runtime/core/module_hub.h"
#include "platform/scene/world.h"

namespace plinkora::framework {

// The map being loaded, if any.
class MapLoadData {
 public:
  void Set(std::string mapName, VeGameAction<> callback);
  // Calls back once and forgets the map, so that the next one may load.
  void Finish();
  void Clear();
  bool isLoading() const { return !name.empty(); }
  MapLoadData Clone() const { return *this; }

  VeGameAction<> mCallback;
  std::string name;
};

// Loads and unloads scenes, and maps: scenes packed in bundles of their own, opened on top of
// the scenes already there. One map loads at a time.
class SceneManager final : public VeGameModule {
 public:
  // The callback runs once, on the late-frame tick after the load; a scene that cannot be found
  // is logged and called back all the same.
  void LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode,
                      VeGameAction<const std::string&> callback);
  void UnloadSceneAsync(const std::string& sceneName, VeGameAction<> callback);
  // A request while another map loads is dropped, and never called back.
  void LoadMapAsync(const std::string& mapName, VeGameAction<> callback);
  void UnloadMapAsync(const std::string& mapName, VeGameAction<> callback);

  void OnSceneLoaded(const IAssestResponse& response);
  void MapLoaded();
  void Clear() { mCurLoadData.Clear(); }
  bool isLoadingMap() const { return mCurLoadData.isLoading(); }

  void OnEvent(ModuleState state) override;

 private:
  // The engine's part: opens the scene in a later frame; false when there is no such scene.
  void OpenScene(const std::string& sceneName, LoadSceneMode mode, VeGameAction<> opened);
  void CallBackLate(VeGameAction<> callback);

  MapLoadData mCurLoadData;
};

}  // namespace plinkora::framework
