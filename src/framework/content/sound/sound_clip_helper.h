#pragma once

#include <string>

#include "framework/content/bundles/i_assest_response.h"
#include "framework/runtime/core/ve_game_action.h"
#include "platform/media/audio_clip.h"

namespace plinkora::framework {

// The clips by name, loaded from the asset bundles. However many ask for one at once, it is loaded
// once, and stays until it is unloaded or the sound module ends.
class SoundClipHelper {
 public:
  static void Init();
  static void Clear();
  // Null when the name is not cached, or was cached as no clip.
  static AudioClipRef GetClip(const std::string& name);
  static bool IsCached(const std::string& name);
  static void UnloadClip(const std::string& name);
  // Calls back with the name once it is cached: at once when it is already. The clip is the asset
  // of that name in the bundle of its sub type and name.
  static void LoadClip(AssetSubType type, const std::string& name,
                       VeGameAction<const std::string&> callback);
  static void OnClipLoaded(const IAssestResponse& response);
  static bool IsLoading(const std::string& name);
};

}  // namespace plinkora::framework
