/*
 * Makes the framework's windows load from asset bundles by installing the bundle-backed source as
 * the engine-owned UIAssetSource, in a build that uses bundles.
 */
#include "framework/content_sources.h"

#include <memory>

#include "framework/content/bundles/asset_types.h"
#include "framework/ui/windows/bundle_ui_asset_source.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {

void UseBundledContent() {
  static_assert(EditorUtil::IsBundleMode, "without bundles, windows read the package");
  InstallEngineOwned<UIAssetSource>(std::make_unique<BundleUIAssetSource>());
}

}  // namespace plinkora::framework
