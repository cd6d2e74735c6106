#pragma once

#include <string>

#include "framework/ui/windows/ui_asset_source.h"

namespace plinkora::framework {

// UI modules read from the asset bundles, through the asset manager: a window module is a bundle
// of sub type UIModule, and the shared sprites, textures and fonts are bundles of UISprite,
// UITexture and UIFont. Each bundle asset reaches the windows as the UI asset of its kind; one
// that windows have no use for (a text, a material) is left out.
//
// The asset manager answers at once what it has loaded already, and in a later frame otherwise.
class BundleUIAssetSource final : public UIAssetSource {
 public:
  void LoadAllAssets(UIAssetKind kind, const std::string& module, UIAssetCallback done) override;
  void LoadAsset(UIAssetKind kind, const std::string& module, const std::string& name,
                 UIAssetCallback done) override;
  // Asks the asset manager for no record, so that a look-up leaves nothing behind.
  UIAssetResponse GetAssetResponse(UIAssetKind kind, const std::string& module) const override;
  void DelBundle(UIAssetKind kind, const std::string& module) override;
  void UnloadLink(UIAssetKind kind, const std::string& module) override;
};

}  // namespace plinkora::framework
