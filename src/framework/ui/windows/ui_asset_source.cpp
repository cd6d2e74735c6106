#include "framework/ui/windows/ui_asset_source.h"

#include "framework/content/bundles/asset_types.h"
#include "framework/ui/windows/bundle_ui_asset_source.h"
#include "framework/ui/windows/package_ui_asset_source.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

// The framework ships its windows in bundles; the package's loose files serve a build that does
// not.
std::unique_ptr<UIAssetSource> MakeDefaultSource() {
  if constexpr (EditorUtil::IsBundleMode) return std::make_unique<BundleUIAssetSource>();
  return std::make_unique<PackageUIAssetSource>(Resources::Instance());
}

}  // namespace

UIAssetSource& UIAssetSource::Instance() {
  if (auto* installed = FindEngineOwned<UIAssetSource>()) return *installed;
  return InstallEngineOwned<UIAssetSource>(MakeDefaultSource());
}

const UIAsset* UIAssetResponse::Find(std::string_view name) const {
  for (const UIAsset& asset : assets) {
    if (asset.name == name) return &asset;
  }
  return nullptr;
}

}  // namespace plinkora::framework
