#pragma once

#include <string>

#include "framework/content/bundles/asset_types.h"
#include "framework/content/sound/sound_asset_source.h"

namespace plinkora::framework {

// The sound module's clips read from the asset bundles, through the asset manager: a clip is the
// asset of its own name in the bundle of its music sub type and name. The asset manager answers at
// once for a clip that its bundle has loaded already; the sound module takes that as it takes a
// clip from its own cache.
//
//   InstallEngineOwned<SoundAssetSource>(std::make_unique<BundleSoundAssetSource>());
class BundleSoundAssetSource final : public SoundAssetSource {
 public:
  void LoadAsset(SoundAssetType type, const std::string& module, const std::string& asset,
                 Done done) override;
};

// The two numberings of the music sub types agree.
constexpr AssetSubType ToAssetSubType(SoundAssetType type) {
  return static_cast<AssetSubType>(type);
}
constexpr SoundAssetType ToSoundAssetType(AssetSubType type) {
  return static_cast<SoundAssetType>(type);
}
static_assert(ToAssetSubType(SoundAssetType::MusicBg) == AssetSubType::MusicBg &&
              ToAssetSubType(SoundAssetType::MusicSkill) == AssetSubType::MusicSkill &&
              ToAssetSubType(SoundAssetType::MusicUI) == AssetSubType::MusicUI &&
              ToAssetSubType(SoundAssetType::MusicEffct) == AssetSubType::MusicEffct);

}  // namespace plinkora::framework
