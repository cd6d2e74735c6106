#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinkora {

// Which bundles each bundle needs: the asset "AssetBundleManifest" of the manifest bundle, a JSON
// text {"bundles": {"a.mn": ["b.mn"], "b.mn": []}}.
class BundleManifest {
 public:
  // Nothing, with the reason logged, for a text that is not such a list.
  static std::optional<BundleManifest> Parse(std::string_view text);

  std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;
  // Direct and indirect, each once, nearest first; never the bundle itself, even in a cycle.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> needs_;
};

}  // namespace plinkora
