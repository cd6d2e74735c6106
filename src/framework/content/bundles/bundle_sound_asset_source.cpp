#include "framework/content/bundles/bundle_sound_asset_source.h"

#include <utility>

#include "framework/content/bundles/asset_manager.h"

namespace plinkora::framework {
namespace {

// An asset of another kind is found, but is no clip: the sound module tells the two apart.
SoundAssetResponse ToSoundResponse(const IAssestResponse& record) {
  SoundAssetResponse response{.moduleName = record.moduleName()};
  if (const BundleAssetRef& asset = record.loadedAsset()) {
    response.found = true;
    response.assetName = asset->name;
    response.clip = asset->audio;
  }
  return response;
}

}  // namespace

void BundleSoundAssetSource::LoadAsset(SoundAssetType type, const std::string& module,
                                       const std::string& asset, Done done) {
  ModuleHub::Asset().LoadAsset(
      ToAssetSubType(type), module, asset,
      [done = std::move(done)](const IAssestResponse& record) { done(ToSoundResponse(record)); });
}

}  // namespace plinkora::framework
