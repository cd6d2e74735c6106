/*
 * Turns requests for UI assets into asset manager requests, and the manager's records into UI
 * responses. On the way out SubTypeOf maps the kind to a bundle sub type; on the way back Forward
 * has ToUIResponse convert the record before the caller's callback runs. GetAssetResponse skips
 * the callback and converts a record that exists already. The class keeps no data of its own.
 */
#include "framework/ui/windows/bundle_ui_asset_source.h"

#include <memory>
#include <optional>
#include <utility>

#include "framework/content/bundles/asset_manager.h"
#include "framework/content/bundles/load_helper.h"

namespace plinkora::framework {
namespace {

AssetSubType SubTypeOf(UIAssetKind kind) {
  switch (kind) {
    case UIAssetKind::Module:
      return AssetSubType::UIModule;
    case UIAssetKind::Sprite:
      return AssetSubType::UISprite;
    case UIAssetKind::Texture:
      return AssetSubType::UITexture;
    case UIAssetKind::Font:
      return AssetSubType::UIFont;
  }
  // Serves a value that no case names; without a default label, a compiler can warn about a kind
  // left out above.
  return AssetSubType::UIModule;
}

// A scene is a template too, and a window may be made from either.
std::optional<UIAsset> ToUIAsset(const BundleAsset& asset) {
  UIAsset converted{.name = asset.name};
  switch (asset.type) {
    case BundleAssetType::Template:
    case BundleAssetType::Scene:
      converted.prefab = asset.scene;
      break;
    case BundleAssetType::Sprite:
      converted.sprite = asset.sprite;
      break;
    case BundleAssetType::Texture:
      converted.texture = asset.texture;
      break;
    case BundleAssetType::Font:
      converted.font = asset.font;
      break;
    case BundleAssetType::Text:
    case BundleAssetType::Material:
    case BundleAssetType::Audio:
    case BundleAssetType::Manifest:
      return std::nullopt;
  }
  // An asset of a usable type whose content is empty is dropped too, so each entry in a response
  // has something to show.
  const bool set = converted.prefab || converted.sprite || converted.texture || converted.font;
  return set ? std::optional(std::move(converted)) : std::nullopt;
}

// The module is the one asked for: the record of a bundle that several modules share (the fonts)
// names only the last request it answered.
UIAssetResponse ToUIResponse(const IAssestResponse& record, const std::string& module) {
  UIAssetResponse response{.module = module};
  for (const BundleAssetRef& asset : record.GetAllLoadedAssets()) {
    // The response can be shorter than the record: a sprite, a text and a font come out as two
    // entries.
    if (auto converted = ToUIAsset(*asset)) response.assets.push_back(std::move(*converted));
  }
  // Stays null when the record has no such asset, or one that windows have no use for.
  if (const BundleAssetRef& asked = record.loadedAsset()) {
    if (auto converted = ToUIAsset(*asked)) {
      response.loadedAsset = std::make_shared<const UIAsset>(std::move(*converted));
    }
  }
  return response;
}

AssetCallback Forward(const Owner& owner, UIAssetCallback done) {
  // The callback moves into the wrapper, because the answer may come in a later frame, after the
  // load call has returned.
  return AssetCallback(owner, [done = std::move(done)](const IAssestResponse& record) {
    done(ToUIResponse(record, record.moduleName()));
  });
}

}  // namespace

void BundleUIAssetSource::LoadAllAssets(UIAssetKind kind, const std::string& module,
                                        UIAssetCallback done) {
  ModuleHub::Asset().LoadAllAssets(SubTypeOf(kind), module, Forward(*this, std::move(done)));
}

void BundleUIAssetSource::LoadAsset(UIAssetKind kind, const std::string& module,
                                    const std::string& name, UIAssetCallback done) {
  ModuleHub::Asset().LoadAsset(SubTypeOf(kind), module, name, Forward(*this, std::move(done)));
}

UIAssetResponse BundleUIAssetSource::GetAssetResponse(UIAssetKind kind,
                                                      const std::string& module) const {
  const std::string bundle = LoadHelper::GetAbFullName(SubTypeOf(kind), module);
  const AssetObject* record = ModuleHub::Asset().FindAssetObject(bundle);
  // A bundle without a record gives an empty response that still names the module, not an error.
  if (record == nullptr) return {.module = module};
  UIAssetResponse response = ToUIResponse(*record, module);
  // A look-up names no asset; the last request's is no answer to it.
  response.loadedAsset = nullptr;
  return response;
}

void BundleUIAssetSource::DelBundle(UIAssetKind kind, const std::string& module) {
  ModuleHub::Asset().DelBundle(SubTypeOf(kind), module);
}

void BundleUIAssetSource::UnloadLink(UIAssetKind kind, const std::string& module) {
  // Takes the bundle's full name, where DelBundle takes the sub type and the module.
  ModuleHub::Asset().UnloadLink(LoadHelper::GetAbFullName(SubTypeOf(kind), module));
}

}  // namespace plinkora::framework
