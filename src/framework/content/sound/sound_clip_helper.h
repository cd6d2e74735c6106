#pragma once

#include <string>

#include "framework/content/sound/sound_asset_source.h"
#include "framework/runtime/core/ve_game_action.h"
#include "platform/media/audio_clip.h"

namespace plinkora::framework {

// The clips by name. However many ask for one at once, it is loaded once, and stays until it is
// unloaded or the sound module ends.
class SoundClipHelper {
 public:
  static void Init();
  static void Clear();
  // Null when the name is not cached, or was cached as no clip.
  static AudioClipRef GetClip(const std::string& name);
  static bool IsCached(const std::string& name);
  static void UnloadClip(const std::string& name);
  // Calls back with the name once it is cached: at once when it is already.
  static void LoadClip(SoundAssetType type, const std::string& name,
                       VeGameAction<const std::string&> callback);
  static void OnClipLoaded(const SoundAssetResponse& response);
  static bool IsLoading(const std::string& name);
};

}  // namespace plinkora::framework
