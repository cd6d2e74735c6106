#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace plinkora {

class AssetSource;

// A tree of nodes read from JSON (see docs/templates.md), checked once and copied on demand.
class Template {
 public:
  // Sprites, styles and inner templates come from `assets`. Throws std::runtime_error with one
  // line that names the template, the node and the member at fault.
  Template(const std::string& name, std::string_view json, AssetSource& assets);

  // The tree itself. It stands outside the scene and never wakes.
  const Node& root() const { return *root_; }
  // A woken copy, as the last child of `parent` or at the top of the scene.
  Node& Instantiate(Node* parent = nullptr) const { return root_->Clone(parent); }

 private:
  std::unique_ptr<Node> root_;
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace plinkora
