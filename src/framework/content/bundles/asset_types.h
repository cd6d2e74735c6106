#pragma once

#include <cstdint>
#include <string_view>

namespace plinkora::framework {

enum class AssetMainType { Charactor = 1, Music, Fx, Map, Thing, UI };

enum class AssetSubType {
  UIModule = 1,
  UISprite,
  UITexture,
  UIFont,
  Charactor,
  MusicBg,
  MusicSkill,
  MusicUI,
  MusicEffct,
  FxScene,
  FxUI,
  FxRole,
  Map,
  Thing,
};

// The member's name, as in "UIModule".
std::string_view AssetSubTypeName(AssetSubType type);

// How the files of a sub type's folder are packed into bundles.
enum class BundlePackType : uint8_t {
  TopFilesInOneBundle = 1,
  TopFilesEachBundle = 2,
  DirOfDirInOneBundle = 4,
  AllFilesInOneBundle = 8,
};

// The state of a bundle's record, and what a request wants of it.
enum class LoadStatus { Free, LoadingStart, LoadingBundle, LoadingAsset, LoadingAllAsset };
enum class LoadAction { None, LoadBundle, LoadAsset, LoadAllAsset };

struct GameConst {
  static constexpr std::string_view kAbExtension = "mn";
  static constexpr std::string_view kAbIndex = "index";
  static constexpr std::string_view kVersionName = "version_fi";
  // Every bundle file starts with a header of this many bytes, which the loader skips.
  static constexpr int kBundleOffset = 43;
};

// Content always comes from bundles, and names are always hashed.
struct EditorUtil {
  static constexpr bool IsBundleMode = true;
  static constexpr bool IsMix = true;
};

}  // namespace plinkora::framework
