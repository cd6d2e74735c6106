#pragma once

#include <string_view>

#include "framework/content/bundles/load_config_data.h"
#include "framework/runtime/collections/ex_dictionary.h"

namespace plinkora::framework {

// The table of content sub types, built on first use and never changed.
class LoadConfigSheet {
 public:
  static constexpr std::string_view kFontAsset = "ttf|asset|fontsettings|mat";
  // The engine draws SVG art as well as pictures.
  static constexpr std::string_view kSpriteAsset = "png|jpg|tga|svg|spriteatlas";
  static constexpr std::string_view kTextureAsset = "png|jpg|tga";
  static constexpr std::string_view kMusicAsset = "mp3|ogg|wav";
  // The engine's scene and template files are JSON, told apart by these endings.
  static constexpr std::string_view kSceneAsset = "scene.json";
  static constexpr std::string_view kTemplateAsset = "node.json";
  static constexpr std::string_view kModuleAsset = "node.json|png|jpg|tga";
  static constexpr std::string_view kTextAsset = "json|bytes|txt";
  static constexpr std::string_view kThingAsset =
      "node.json|png|jpg|tga|svg|spriteatlas|json|bytes|txt";

  static const ExDictionary<AssetSubType, LoadConfigData>& subAsset();
  static const ExDictionary<AssetMainType, ExList<LoadConfigData>>& mainAsset();

  static const LoadConfigData& GetLoadData(AssetSubType type);
  static const ExList<LoadConfigData>& GetLoadData(AssetMainType type);
  static BundlePackType GetPackType(AssetSubType type) { return GetLoadData(type).packType(); }

  static bool IsUIModule(AssetSubType type) { return type == AssetSubType::UIModule; }
  static bool IsUISprite(AssetSubType type) { return type == AssetSubType::UISprite; }
  static bool IsUITexture(AssetSubType type) { return type == AssetSubType::UITexture; }
  static bool IsMap(AssetSubType type) { return type == AssetSubType::Map; }
  static bool IsSound(AssetSubType type);
  static bool IsFx(AssetSubType type);
  // By the ending alone: "xpng" counts.
  static bool IsImg(std::string_view path);
};

}  // namespace plinkora::framework
