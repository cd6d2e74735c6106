#include "framework/content/sound/sound_clip_helper.h"

#include <memory>
#include <utility>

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

void SoundClipHelper::LoadClip(SoundAssetType type, const std::string& name,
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
  const Lifetime generation = cache().lifetime();
  SoundAssetSource::Instance().LoadAsset(type, name, name,
                                         [generation](const SoundAssetResponse& response) {
                                           if (!generation.expired()) OnClipLoaded(response);
                                         });
}

void SoundClipHelper::OnClipLoaded(const SoundAssetResponse& response) {
  if (!response.found) {
    QLogger::Error("Can Not Found Audio: " + response.moduleName);
    return FinishMissing(response.moduleName);
  }
  const std::string& key = response.assetName;
  auto* found = cache().mLoading.Find(key);
  if (!found) return;
  const auto record = std::move(*found);
  cache().mAllClip.Set(key, response.clip);
  cache().mLoading.Remove(key);
  record->CompleteAndRelease();
}

}  // namespace plinkora::framework
