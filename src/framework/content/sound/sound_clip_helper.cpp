#include "framework/content/sound/sound_clip_helper.h"

#include <memory>
#include <utility>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/sound/sound_load_object.h"
#include "framework/runtime/collections/ex_dictionary.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct ClipCache : Owner {
  ExDictionary<std::string, AudioClipRef> mAllClip;
  ExDictionary<std::string, std::shared_ptr<SoundLoadObject>> mLoading;
};

ClipCache& cache() { return EngineOwned<ClipCache>(); }

// The waiters are answered even so: a player then finds no clip and goes back to the pool, and
// the name can be asked for again.
void FinishMissing(const std::string& module) {
  QLogger::Error("Can Not Found Audio: " + module);
  auto* record = cache().mLoading.Find(module);
  if (!record) return;
  const auto waiting = std::move(*record);
  cache().mLoading.Remove(module);
  waiting->CompleteAndRelease();
}

}  // namespace

void SoundClipHelper::Init() { cache().mAllClip.Clear(); }

// Loads in flight are forgotten and their answers ignored.
void SoundClipHelper::Clear() {
  cache().mLoading.Clear();
  cache().mAllClip.Clear();
  cache().Renew();
}

AudioClipRef SoundClipHelper::GetClip(const std::string& name) {
  return cache().mAllClip.GetOrDefault(name);
}

bool SoundClipHelper::IsCached(const std::string& name) {
  return cache().mAllClip.ContainsKey(name);
}

bool SoundClipHelper::IsLoading(const std::string& name) {
  return cache().mLoading.ContainsKey(name);
}

void SoundClipHelper::UnloadClip(const std::string& name) {
  if (!name.empty()) cache().mAllClip.Remove(name);
}

void SoundClipHelper::LoadClip(AssetSubType type, const std::string& name,
                               VeGameAction<const std::string&> callback) {
  if (IsCached(name)) {
    if (callback) QLogger::Guard<VeGameException>([&] { callback(name); });
    return;
  }
  if (auto* loading = cache().mLoading.Find(name)) {
    (*loading)->AddCallBack(std::move(callback));
    return;
  }
  auto record = SoundLoadObject::Get(name);
  record->AddCallBack(std::move(callback));
  cache().mLoading.Add(name, std::move(record));
  // The asset manager never answers a request without a name.
  if (name.empty()) return FinishMissing(name);
  // Bound to this cache, so that an answer to a sound module that has ended is dropped.
  ModuleHub::Asset().LoadAsset(
      type, name, name,
      AssetCallback(cache(), [](const IAssestResponse& response) { OnClipLoaded(response); }));
}

// A clip is matched to its waiters by the loaded asset's own name. An asset of another kind is
// cached as no clip, which sends its waiting players back to the pool.
void SoundClipHelper::OnClipLoaded(const IAssestResponse& response) {
  const BundleAssetRef& asset = response.loadedAsset();
  if (!asset) return FinishMissing(response.moduleName());
  auto* found = cache().mLoading.Find(asset->name);
  if (!found) return;
  const auto record = std::move(*found);
  cache().mAllClip.Set(asset->name, asset->audio);
  cache().mLoading.Remove(asset->name);
  record->CompleteAndRelease();
}

}  // namespace plinkora::framework
