#pragma once

#include <string>
#include <string_view>

#include "framework/content/bundles/asset_types.h"
#include "framework/runtime/collections/ex_list.h"

namespace plinkora::framework {

// One row of the sub-type sheet: where a sub type's files lie and how they are packed.
class LoadConfigData {
 public:
  static constexpr std::string_view kArtRoot = "Assets/Game/ArtRes/";

  // `extensions` as in "png|jpg".
  LoadConfigData(AssetMainType mainType, AssetSubType subType, BundlePackType packType,
                 std::string path, std::string_view extensions);

  const ExList<std::string>& ext() const { return mExt; }
  const std::string& path() const { return mPath; }
  AssetMainType mainType() const { return mMainType; }
  AssetSubType subType() const { return mSubType; }
  BundlePackType packType() const { return mPackType; }
  const std::string& assetPath() const { return mAssetPath; }

 private:
  void AddExt(std::string_view extensions);

  ExList<std::string> mExt;
  AssetMainType mMainType;
  AssetSubType mSubType;
  std::string mPath;
  BundlePackType mPackType;
  std::string mAssetPath;
};

}  // namespace plinkora::framework
