#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/asset_source.h"

namespace plinkora {

// The assets of the app package: texts/*.json or .txt, sprites/*.svg or .png, templates/*.json,
// clips/*.json, sounds/*.wav and fonts/*.otf.
class Resources final : public AssetSource {
 public:
  explicit Resources(std::filesystem::path packageDir) : packageDir_(std::move(packageDir)) {}

  static Resources& Instance();

  // A copy of a template that must exist: throws an error naming the path when it does not.
  Node& Instantiate(std::string_view path, Node* parent = nullptr);

  std::optional<std::string> Read(AssetKind kind, std::string_view path) override;
  // The paths of the assets of that kind right inside a folder, such as "ui/shop/Panel", sorted.
  // Empty for a folder that is missing or whose path would leave the package.
  std::vector<std::string> List(AssetKind kind, std::string_view folder) const;

 private:
  std::filesystem::path packageDir_;
};

// The package lies at "../share/plinkora" from the executable, in the build tree and installed.
std::filesystem::path FindPackageDir();

}  // namespace plinkora
