/*
 * Gives each content sub type the exact spelling of its enumerator. LoadHelper::GetAbFullName
 * appends that spelling to a module name to form a cache key, so two sub types must not share one.
 */
#include "framework/content/bundles/asset_types.h"

namespace plinkora::framework {

std::string_view AssetSubTypeName(AssetSubType type) {
  switch (type) {
    case AssetSubType::UIModule:
      return "UIModule";
    case AssetSubType::UISprite:
      return "UISprite";
    case AssetSubType::UITexture:
      return "UITexture";
    case AssetSubType::UIFont:
      return "UIFont";
    case AssetSubType::Charactor:
      return "Charactor";
    case AssetSubType::MusicBg:
      return "MusicBg";
    case AssetSubType::MusicSkill:
      return "MusicSkill";
    case AssetSubType::MusicUI:
      return "MusicUI";
    case AssetSubType::MusicEffct:
      return "MusicEffct";
    case AssetSubType::FxScene:
      return "FxScene";
    case AssetSubType::FxUI:
      return "FxUI";
    case AssetSubType::FxRole:
      return "FxRole";
    case AssetSubType::Map:
      return "Map";
    case AssetSubType::Thing:
      return "Thing";
  }
  // Reached only by a value outside the enumerators, such as a cast 0. The switch has no default,
  // so compilers can warn when a new sub type lacks its case.
  return "";
}

}  // namespace plinkora::framework
