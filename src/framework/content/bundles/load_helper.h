#pragma once

#include <string>
#include <string_view>

#include "framework/content/bundles/asset_types.h"

namespace plinkora::framework {

// The rule that names bundle files, so that the packer and the app agree without a list: the
// content's folder path, normalised and lower-cased, as an MD5 in hex, and ".mn". Main thread only.
class LoadHelper {
 public:
  static constexpr std::string_view kAllNumber = "0123456789";
  static constexpr std::string_view kAllChar = "abcdefghijklmnopqrstuvwxyz";

  // Without the extension.
  static std::string PathToAbName(const std::string& path);
  static std::string EnMixAbName(const std::string& text);
  static std::string AbNameWithExtention(std::string_view name);
  // As in "Main" of UIModule: the file name of the bundle that holds it.
  static std::string GetAbFullName(AssetSubType type, const std::string& module);
  // The patch when there is one, else the built-in file.
  static std::string GetLoadPath(const std::string& bundleFileName);
  // Logs one line for each character that a bundle file name must not have.
  static void CheckName(std::string_view name);
  static std::string GetEditorAssetLoadPath(AssetSubType type, std::string_view bundleName);
  static void ClearCache();
};

}  // namespace plinkora::framework
