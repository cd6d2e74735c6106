#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace plinkora {

class AssetSource;

// A node of a template once its inner templates, styles, repeats and overrides have been laid over
// one another. Only the template reader includes this.
struct Blueprint {
  // Throws std::runtime_error naming the template and the member at fault.
  static Blueprint Resolve(const std::string& templateName, std::string_view json,
                           AssetSource& assets);

  std::string name;
  // The template that first described the node.
  std::string source;
  // The node's own settings, such as "size".
  Json members = Json::object();
  Json components = Json::object();
  // How many times "step" is added to the position.
  int repeatIndex = 0;
  std::vector<Blueprint> children;
};

}  // namespace plinkora
