#pragma once

#include <string>
#include <vector>

#include "platform/io/asset_source.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {

// One named entry of a window's template: a node, a list of nodes, or an asset.
struct UIResourceComponentItem {
  void DeclareFields(Fields& fields) {
    fields.Add("key", key);
    fields.Add("typeName", typeName);
    fields.Add("value", value);
    fields.Add("sprite", sprite);
    fields.Add("values", values);
  }

  std::string key;
  // For the reader of the template only.
  std::string typeName;
  Handle<Node> value;
  // Stands in place of `value` when the entry is no node.
  SpriteRef sprite;
  std::vector<Handle<Node>> values;
};

struct UIResource {
  void DeclareFields(Fields& fields) { fields.Add("componentItems", componentItems); }

  std::vector<UIResourceComponentItem> componentItems;
};

// On a window's root: the table by which its controller finds the parts of the template.
class GUIUniversalComp : public Component {
 public:
  void DeclareFields(Fields& fields) override {
    Component::DeclareFields(fields);
    fields.Add("resources", resources);
  }

  UIResource resources;
};

}  // namespace plinkora::framework
