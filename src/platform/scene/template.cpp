#include "platform/scene/template.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/scene/blueprint.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"

namespace plinkora {
namespace {

struct Anchor {
  Vec2 fraction{0.5f, 0.5f};
};

void ReadField(const FieldValue& value, Anchor& out) {
  constexpr std::array<std::pair<std::string_view, Vec2>, 9> kPlaces{{
      {"top-left", {0.f, 1.f}},
      {"top", {0.5f, 1.f}},
      {"top-right", {1.f, 1.f}},
      {"left", {0.f, 0.5f}},
      {"center", {0.5f, 0.5f}},
      {"right", {1.f, 0.5f}},
      {"bottom-left", {0.f, 0.f}},
      {"bottom", {0.5f, 0.f}},
      {"bottom-right", {1.f, 0.f}},
  }};
  if (!value.json.is_string()) return ReadField(value, out.fraction);
  const auto* place =
      std::ranges::find(kPlaces, value.AsText(), [](auto& each) { return each.first; });
  if (place == kPlaces.end()) value.Fail("no such place");
  out.fraction = place->second;
}

struct NodeMembers {
  void DeclareFields(Fields& fields) {
    fields.Add("tag", tag);
    fields.Add("layer", layer);
    fields.Add("active", active);
    fields.Add("anchor", anchor);
    fields.Add("anchorMin", anchorMin);
    fields.Add("anchorMax", anchorMax);
    fields.Add("stretch", stretch);
    fields.Add("position", position);
    fields.Add("step", step);
    fields.Add("size", size);
    fields.Add("pivot", pivot);
    fields.Add("scale", scale);
    fields.Add("rotation", rotation);
  }

  void ApplyTo(Node& node, int repeatIndex) const {
    node.SetTag(tag);
    if (layer) node.SetLayer(*layer);
    node.SetActive(active);
    node.SetLayout({.anchorMin = anchorMin.value_or(anchor.fraction),
                    .anchorMax = anchorMax.value_or(anchor.fraction),
                    .pivot = pivot,
                    .sizeDelta = size});
    if (stretch) node.Stretch(*stretch);
    node.SetAnchoredPosition(node.anchoredPosition() + position +
                             step * static_cast<float>(repeatIndex));
    node.SetLocalScale(scale);
    node.SetLocalRotation(rotation);
  }

  std::string tag;
  std::optional<std::string> layer;
  bool active = true;
  Anchor anchor;
  std::optional<Vec2> anchorMin;
  std::optional<Vec2> anchorMax;
  std::optional<Insets> stretch;
  Vec2 position;
  Vec2 step;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1.f, 1.f};
  float rotation = 0.f;
};

}  // namespace

// Builds every node and component first and reads the fields after, since a field may refer to any
// node of the tree.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(AssetSource& assets) : assets_(assets) {}

  std::unique_ptr<Node> Build(const Blueprint& blueprint) {
    std::unique_ptr<Node> root(new Node(blueprint.name));
    root->templateName_ = blueprint.source;
    Grow(*root, blueprint);
    Fill(*root, blueprint);
    return root;
  }

 private:
  static std::string Where(const Node& node, const Blueprint& blueprint) {
    return fmt::format(R"(template "{}", node "{}")", blueprint.source, node.Path());
  }

  void Grow(Node& node, const Blueprint& blueprint) {
    NodeMembers members;
    ReadField(FieldValue{blueprint.members, node, assets_, Where(node, blueprint)}, members);
    members.ApplyTo(node, blueprint.repeatIndex);

    for (const auto& [key, fields] : blueprint.components.get_ref<const Json::object_t&>()) {
      const Component::Factory factory =
          ComponentRegistry::Instance().Find(key.substr(0, key.find('#')));
      if (factory == nullptr) {
        throw std::runtime_error(
            fmt::format("{}: no component \"{}\"", Where(node, blueprint), key));
      }
      node.Attach(factory);
    }
    for (const Blueprint& childPrint : blueprint.children) {
      Node& child = node.Link(std::unique_ptr<Node>(new Node(childPrint.name)));
      if (childPrint.source != blueprint.source) child.templateName_ = childPrint.source;
      Grow(child, childPrint);
    }
  }

  void Fill(Node& node, const Blueprint& blueprint) {
    size_t index = 0;
    for (const auto& [key, fields] : blueprint.components.get_ref<const Json::object_t&>()) {
      const FieldValue value{fields, node, assets_, Where(node, blueprint) + ", " + key};
      ReadField(value, *node.components()[index++]);
    }
    const bool sized =
        blueprint.members.contains("size") || node.layout().anchorMin != node.layout().anchorMax;
    if (const auto* image = node.GetComponent<Image>(); !sized && image && image->sprite()) {
      node.SetSizeDelta(image->sprite()->size());
    }
    for (int i = 0; i < node.childCount(); ++i) Fill(node.Child(i), blueprint.children[i]);
  }

  AssetSource& assets_;
};

Template::Template(const std::string& name, std::string_view json, AssetSource& assets)
    : root_(TemplateBuilder(assets).Build(Blueprint::Resolve(name, json, assets))) {}

}  // namespace plinkora
