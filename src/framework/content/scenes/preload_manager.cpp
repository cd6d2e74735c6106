#include "framework/content/scenes/preload_manager.h"

#include <utility>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/bundles/load_config_sheet.h"
#include "framework/content/scenes/scene_manager.h"
#include "framework/content/sound/sound_manager.h"
#include "framework/content/things/thing_manager.h"
#include "framework/ui/windows/ui_manager.h"

namespace plinkora::framework {

PreloadManager& ModuleHub::Preload() { return Get<PreloadManager>(); }

void PreloadManager::OnEvent(ModuleState state) {
  if (state != ModuleState::Dispose) return;
  mLoadingPool.clear();
  pendingMaps_.clear();
}

PreloadManager& PreloadManager::Prepare() {
  mTotalCount = 0;
  mCurLoadedCount = 0;
  mProgressRate = 0.f;
  mProgress = nullptr;
  mComplete = nullptr;
  mLoadingPool.clear();
  pendingMaps_.clear();
  return *this;
}

PreloadManager& PreloadManager::AddObject(AssetSubType type, const std::string& name) {
  return AddItem(type, name, nullptr);
}

PreloadManager& PreloadManager::AddItem(AssetSubType type, const std::string& name,
                                        BUController* window) {
  auto item = ReferencePool::Get<PreloadData>();
  item->type = type;
  item->name = name;
  item->shareObj = window;
  mLoadingPool.push_back(std::move(item));
  return *this;
}

PreloadManager& PreloadManager::OnProgress(VeGameAction<float> progress) {
  mProgress = std::move(progress);
  return *this;
}

PreloadManager& PreloadManager::OnComplete(VeGameAction<> complete) {
  mComplete = std::move(complete);
  return *this;
}

void PreloadManager::Start() {
  mTotalCount = mLoadingPool.Count();
  CheckRun();
}

void PreloadManager::CheckRun() {
  for (const auto& item : ExList(mLoadingPool)) Dispatch(*item);
  LoadNextMap();
}

// Each kind goes to the module that owns it, and ends in one completion handler: clips warm the
// sound module's cache, and windows and shared UI assets come through the window manager, so that
// what is shown later finds them loaded.
void PreloadManager::Dispatch(const PreloadData& item) {
  const std::string& name = item.name;
  if (LoadConfigSheet::IsSound(item.type)) {
    ModuleHub::Sound().Preload(item.type, name,
                               {*this, [this](const std::string& clip) { SoundLoaded(clip); }});
  } else if (LoadConfigSheet::IsUIModule(item.type) && item.shareObj) {
    ModuleHub::UI()
        .QueuePreLoadCmd(item.shareObj.get())
        ->OnPreloaded(WindowAction(*this, [this](BUController& window) { UILoaded(window); }));
  } else if (LoadConfigSheet::IsUISprite(item.type)) {
    ModuleHub::UI().LoadCommonAllSpriteAsync(name, {*this, [this] { CommonLoaded(); }});
  } else if (LoadConfigSheet::IsUITexture(item.type)) {
    ModuleHub::UI().LoadCommonTextureAsync(
        name, {*this, [this](const TextureRef& texture) { UITextureLoaded(texture); }});
  } else if (item.type == AssetSubType::UIFont) {
    // The window manager keeps the fonts that windows share, as it keeps their sprites.
    ModuleHub::UI().LoadConmonFontAsync(name, {*this, [this](const FontRef&) { CommonLoaded(); }});
  } else if (LoadConfigSheet::IsMap(item.type)) {
    pendingMaps_.push_back(name);
  } else if (LoadConfigSheet::IsFx(item.type)) {
    WarmFx(item.type, name);
  } else {
    // Characters, things, and a window module that came without its window: the bundle is made
    // ready, and the item counts.
    ModuleHub::Asset().LoadBundle(
        item.type, name, AssetCallback(*this, [this](const IAssestResponse&) { CommonLoaded(); }));
  }
}

void PreloadManager::WarmFx(AssetSubType type, const std::string& name) {
  const ThingCallbackData::GoCallback warmed(*this, [this, name](Node* instance) {
    if (instance) ModuleHub::Thing().ReturnFxToPool(name, *instance);
    FxLoaded();
  });
  auto callbacks = ThingCallbackData::Get(warmed);
  ModuleHub::Thing().GetAssetInPool(type, name, name, callbacks);
}

// One map loads at a time, so the others wait for it rather than being dropped.
void PreloadManager::LoadNextMap() {
  auto& scenes = ModuleHub::Scene();
  if (pendingMaps_.empty() || scenes.isLoadingMap()) return;
  scenes.LoadMapAsync(pendingMaps_.PopFirst(), VeGameAction<>(*this, [this] { MapLoaded(); }));
}

void PreloadManager::SoundLoaded(const std::string& /*name*/) { UpdateProgress(); }

void PreloadManager::UILoaded(BUController& /*window*/) { UpdateProgress(); }

void PreloadManager::CommonLoaded() { UpdateProgress(); }

void PreloadManager::UITextureLoaded(const TextureRef& /*texture*/) { UpdateProgress(); }

void PreloadManager::MapLoaded() {
  UpdateProgress();
  LoadNextMap();
}

void PreloadManager::FxLoaded() { UpdateProgress(); }

// Each completion handler counts one item.
void PreloadManager::UpdateProgress() {
  ++mCurLoadedCount;
  mProgressRate = static_cast<float>(mCurLoadedCount) / static_cast<float>(mTotalCount);
  if (mProgress) mProgress(mProgressRate);
  if (mCurLoadedCount == mTotalCount && mComplete) mComplete();
}

}  // namespace plinkora::framework
