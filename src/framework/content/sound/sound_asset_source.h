#pragma once

#include <functional>
#include <string>

#include "framework/content/sound/sound_types.h"
#include "platform/media/audio_clip.h"

namespace plinkora::framework {

// What a finished clip load tells.
struct SoundAssetResponse {
  // The module the request named.
  std::string moduleName;
  // The loaded asset's own name; empty when nothing was found.
  std::string assetName;
  bool found = false;
  // Null when the asset found is no audio clip.
  AudioClipRef clip;
};

// Where the sound module's clips come from. A load answers in a later frame, never inside the
// call. By default the clips are the app package's "sounds/music/<kind>/<name>.wav"; installing
// another source (InstallEngineOwned) lets them come from the asset bundles.
class SoundAssetSource {
 public:
  using Done = std::function<void(const SoundAssetResponse&)>;

  static SoundAssetSource& Instance();
  virtual ~SoundAssetSource() = default;

  virtual void LoadAsset(SoundAssetType type, const std::string& module, const std::string& asset,
                         Done done);
};

}  // namespace plinkora::framework
