#pragma once

#include <memory>
#include <string>

#include "framework/content/scenes/preload_data.h"
#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/core/ve_game_action.h"
#include "framework/ui/windows/window_factory_helper.h"
#include "platform/media/texture.h"

namespace plinkora::framework {

// Loads a list of content before it is shown, counting the items as their loads finish:
//
//   auto& preload = ModuleHub::Preload();
//   preload.Prepare();
//   preload.AddObject(AssetSubType::MusicBg, "theme");
//   preload.AddObject(AssetSubType::Map, "forest");
//   preload.OnProgress(showBar).OnComplete(enterLevel).Start();
//
// Maps load one after another, since only one map loads at a time.
class PreloadManager final : public VeGameModule {
 public:
  PreloadManager& Prepare();
  PreloadManager& AddObject(AssetSubType type, const std::string& name);
  // A window's module, with its controller, made when there is none.
  template <std::derived_from<BUController> Window>
  PreloadManager& AddUI() {
    Window* window = WindowFactoryHelper::Get<Window>();
    return AddItem(AssetSubType::UIModule, window->uiName(), window);
  }
  PreloadManager& OnProgress(VeGameAction<float> progress);
  PreloadManager& OnComplete(VeGameAction<> complete);
  // With no items, neither callback runs.
  void Start();

  void SoundLoaded(const std::string& name);
  void UILoaded(BUController& window);
  void CommonLoaded();
  void UITextureLoaded(const TextureRef& texture);
  void MapLoaded();
  void FxLoaded();

  int totalCount() const { return mTotalCount; }
  int loadedCount() const { return mCurLoadedCount; }
  float progressRate() const { return mProgressRate; }

  void OnEvent(ModuleState state) override;

 private:
  PreloadManager& AddItem(AssetSubType type, const std::string& name, BUController* window);
  void CheckRun();
  void Dispatch(const PreloadData& item);
  // Makes one copy, so that the pool has one to hand out.
  void WarmFx(AssetSubType type, const std::string& name);
  void LoadNextMap();
  void UpdateProgress();

  int mTotalCount = 0;
  int mCurLoadedCount = 0;
  float mProgressRate = 0.f;
  ExList<std::shared_ptr<PreloadData>> mLoadingPool;
  VeGameAction<float> mProgress;
  VeGameAction<> mComplete;
  // Maps that wait for the one loading.
  ExList<std::string> pendingMaps_;
};

}  // namespace plinkora::framework
