#pragma once

#include <string>

namespace plinkora::framework {

// The folders of the framework's files: bundles come with the app under the streaming assets and,
// once patched, lie in the player's data folder.
class GamePath {
 public:
  static constexpr const char* kArtRoot = "Assets/Game/ArtRes";

  static std::string patchAssetsPath();
  static std::string patchTempAssetsPath();
  static std::string interAssetsPath();
  static std::string GetPatchPath(const std::string& file);
  static std::string GetInterPath(const std::string& file);
  static std::string GetPersistDataPath(const std::string& file);
  // The player's copy when it exists, else the app's.
  static std::string GetLocalPath(const std::string& file);
};

}  // namespace plinkora::framework
