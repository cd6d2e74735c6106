#pragma once

#include <map>
#include <string>
#include <utility>

#include "framework/ui/windows/ui_asset_source.h"
#include "platform/io/resources.h"

namespace plinkora::framework {

// UI modules read from the app package. A module is a folder "ui/NAME" on each shelf of the
// package: templates/ui/shop/ShopPanel.json and sprites/ui/shop/coin.svg are the template
// "ShopPanel" and the sprite "coin" of the window module "shop". A texture is a PNG among the
// sprites; a font module holds the face of the same name.
class PackageUIAssetSource final : public UIAssetSource {
 public:
  explicit PackageUIAssetSource(Resources& package) : package_(package) {}

  void LoadAllAssets(UIAssetKind kind, const std::string& module, UIAssetCallback done) override;
  void LoadAsset(UIAssetKind kind, const std::string& module, const std::string& name,
                 UIAssetCallback done) override;
  UIAssetResponse GetAssetResponse(UIAssetKind kind, const std::string& module) const override;
  void DelBundle(UIAssetKind kind, const std::string& module) override {
    modules_.erase({kind, module});
  }
  // The package's files are read whole, so no file stays open.
  void UnloadLink(UIAssetKind /*kind*/, const std::string& /*module*/) override {}

 private:
  using Key = std::pair<UIAssetKind, std::string>;

  void ReadAll(const Key& key);
  // Null when the module has no such asset.
  std::shared_ptr<const UIAsset> ReadOne(const Key& key, const std::string& name);
  // Adds the asset to its module's record, unless the record has it already.
  std::shared_ptr<const UIAsset> Keep(const Key& key, std::shared_ptr<const UIAsset> asset);
  std::shared_ptr<const UIAsset> Decode(UIAssetKind kind, AssetKind shelf, const std::string& path);
  void Answer(const Key& key, std::shared_ptr<const UIAsset> asked, const UIAssetCallback& done);

  Resources& package_;
  std::map<Key, UIAssetResponse> modules_;
};

}  // namespace plinkora::framework
