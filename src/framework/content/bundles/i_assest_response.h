#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/content/bundles/asset_types.h"
#include "framework/runtime/core/ve_game_action.h"
#include "platform/io/bundle_asset.h"

namespace plinkora::framework {

// What every load callback of the asset manager gets: the bundle's record, as it stands when the
// request is answered.
class IAssestResponse {
 public:
  virtual ~IAssestResponse() = default;

  virtual const std::string& abName() const = 0;
  // Of the request being answered.
  virtual const std::string& moduleName() const = 0;
  // The one last asked for.
  virtual AssetSubType subAssetType() const = 0;
  // The asset that the request named; null for a bundle or all its assets, or when it is missing.
  virtual const BundleAssetRef& loadedAsset() const = 0;
  // By the asset's own name; null when none is loaded.
  virtual BundleAssetRef GetAsset(std::string_view name) const = 0;
  // In the order they were loaded.
  virtual std::vector<BundleAssetRef> GetAllLoadedAssets() const = 0;
};

using AssetCallback = VeGameAction<const IAssestResponse&>;

}  // namespace plinkora::framework
