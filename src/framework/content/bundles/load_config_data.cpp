/*
 * Fills one row of the sub-type sheet, joining the art root to the row's folder and cutting its
 * list of endings apart.
 */
#include "framework/content/bundles/load_config_data.h"

#include <utility>

#include "platform/core/strings.h"

namespace plinkora::framework {

// mAssetPath reads mPath, not the moved-from parameter, so mPath must stay declared before it.
LoadConfigData::LoadConfigData(AssetMainType mainType, AssetSubType subType,
                               BundlePackType packType, std::string path,
                               std::string_view extensions)
    : mMainType(mainType),
      mSubType(subType),
      mPath(std::move(path)),
      mPackType(packType),
      mAssetPath(std::string(kArtRoot) + mPath) {
  AddExt(extensions);
}

// For "png|jpg" the first end is 3, giving "png" and start 4. No further bar is found, so end
// becomes 7, giving "jpg", and start 8 ends the loop. An empty list yields one empty ending.
void LoadConfigData::AddExt(std::string_view extensions) {
  size_t start = 0;
  while (start <= extensions.size()) {
    const size_t end = std::min(extensions.find('|', start), extensions.size());
    mExt.emplace_back(extensions.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace plinkora::framework
