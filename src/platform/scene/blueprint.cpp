/*
 * Turns a JSON template into a tree of Blueprint nodes by laying layers over one another, where a
 * later layer wins. Lay applies one layer to one node: its inner template and styles come first,
 * as a base, then its own members, components and children, and last its overrides. Inner
 * templates, styles, children and overrides go back through Lay, so they nest freely and share the
 * limits on depth and number of layers.
 */
#include "platform/scene/blueprint.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/strings.h"
#include "platform/io/asset_source.h"

namespace plinkora {
namespace {

// Templates also arrive in downloaded bundles, so one that includes itself or multiplies without
// end must fail instead of exhausting the machine.
constexpr int kMaxDepth = 100;
constexpr int kMaxLayers = 200'000;

// These keys steer the resolver or are skipped, and do not end up among the node's members.
bool IsStructural(std::string_view member) {
  constexpr std::array kStructural{"name",     "template",  "style",  "components",
                                   "children", "overrides", "repeat", "note"};
  return std::ranges::find(kStructural, member) != kStructural.end();
}

// For index 2, "peg{i}" becomes "peg2" and "peg{n}" becomes "peg3". Object keys stay as they are.
void NumberCopy(Json& value, int index) {
  if (value.is_string()) {
    const std::string counted =
        ReplaceAll(value.get_ref<const std::string&>(), "{i}", std::to_string(index));
    value = ReplaceAll(counted, "{n}", std::to_string(index + 1));
  } else if (value.is_structured()) {
    for (Json& inner : value) {
      // An inner layer with its own repeat keeps its marks, to be numbered by its own copies
      // later.
      if (!inner.contains("repeat")) NumberCopy(inner, index);
    }
  }
}

Blueprint* FindByName(std::span<Blueprint> nodes, std::string_view name) {
  const auto found = std::ranges::find(nodes, name, &Blueprint::name);
  return found == nodes.end() ? nullptr : &*found;
}

class Resolver {
 public:
  explicit Resolver(AssetSource& assets) : assets_(assets) {}

  void LayFile(Blueprint& node, const std::string& name, std::string_view text) {
    auto file = files_.find(name);
    // Layers are held by reference while inner templates add more files; a map does not move its
    // entries when it grows.
    if (file == files_.end()) file = files_.emplace(name, Parse(name, text)).first;
    node.source = name;
    Lay(node, file->second, name);
  }

 private:
  struct Place {
    [[noreturn]] void Fail(std::string_view problem) const {
      throw std::runtime_error(
          fmt::format(R"(template "{}", node "{}": {})", file, node.name, problem));
    }
    const Json* Member(const char* name, Json::value_t type) const {
      const auto found = layer.find(name);
      if (found == layer.end()) return nullptr;
      if (found->type() != type) {
        Fail(fmt::format("{}: expected a JSON {}", name, Json(type).type_name()));
      }
      return &*found;
    }

    Blueprint& node;
    const Json& layer;
    const std::string& file;
  };

  static Json Parse(const std::string& name, std::string_view text) {
    try {
      return ParseJson(text);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("template \"{}\": {}", name, error.what()));
    }
  }

  void Lay(Blueprint& node, const Json& layer, const std::string& file) {
    const Place place{node, layer, file};
    if (!layer.is_object()) place.Fail("expected an object");
    // depth_ counts the layers now open and falls again, while layers_ counts all laid so far. A
    // template that includes itself fails on opening layer 101.
    if (++depth_ > kMaxDepth || ++layers_ > kMaxLayers)
      place.Fail("it includes itself or is too big");
    // Set early so that errors in the inner template or styles can name the node, and again below
    // because these may have replaced it.
    LayName(place);
    LayInnerTemplate(place);
    LayStyles(place);
    LayName(place);
    LayMembers(place);
    LayComponents(place);
    LayChildren(place);
    LayOverrides(place);
    --depth_;
  }

  static void LayName(const Place& place) {
    if (const Json* name = place.Member("name", Json::value_t::string)) {
      place.node.name = name->get<std::string>();
    }
  }

  void LayInnerTemplate(const Place& place) {
    const Json* member = place.Member("template", Json::value_t::string);
    if (member == nullptr) return;
    const auto name = member->get<std::string>();
    // A file parsed before is not read again; LayFile then ignores this empty text.
    const auto text = files_.contains(name) ? "" : assets_.Read(AssetKind::Template, name);
    if (!text) place.Fail(fmt::format("template: no template \"{}\"", name));
    LayFile(place.node, name, *text);
  }

  void LayStyles(const Place& place) {
    const auto member = place.layer.find("style");
    if (member == place.layer.end()) return;
    // Walking a JSON text visits the text itself, so one name and a list read alike.
    for (const Json& name : *member) {
      const Json& styles = assets_.Styles();
      const auto style = name.is_string() ? styles.find(name.get<std::string>()) : styles.end();
      if (style == styles.end()) place.Fail(fmt::format("style: no style {}", DumpJson(name)));
      Lay(place.node, *style, place.file);
    }
  }

  static void LayMembers(const Place& place) {
    Json& members = place.node.members;
    // The ways of anchoring exclude one another, and the later one wins.
    for (const char* way : {"anchor", "anchorMin", "stretch"}) {
      if (!place.layer.contains(way)) continue;
      // A layer with "stretch" drops an inherited "anchorMin" and "anchorMax" pair. One with
      // "anchorMax" alone drops nothing.
      for (const char* old : {"anchor", "anchorMin", "anchorMax", "stretch"}) members.erase(old);
    }
    for (const auto& [name, value] : place.layer.get_ref<const Json::object_t&>()) {
      if (!IsStructural(name)) members[name] = value;
    }
  }

  static void LayComponents(const Place& place) {
    if (const Json* components = place.Member("components", Json::value_t::object)) {
      // Merges deeply, unlike the members above, which are replaced whole. A null value removes
      // the inherited entry.
      place.node.components.merge_patch(*components);
    }
  }

  void LayChildren(const Place& place) {
    const Json* children = place.Member("children", Json::value_t::array);
    if (children == nullptr) return;
    // An entry can change a child from the template or styles by name, but not one added by this
    // same list, so new children may share a name.
    const size_t inherited = place.node.children.size();
    for (const Json& child : *children) {
      if (!child.contains("repeat")) {
        LayChild(place, child, inherited);
        continue;
      }
      const Json& count = child["repeat"];
      if (!count.is_number_unsigned()) place.Fail("repeat: expected a whole number");
      // Compared as a double, so a huge count does not wrap to a negative int; the layer limit
      // ends the loop instead. A count of 0 adds no child.
      for (int index = 0; index < count.get<double>(); ++index) {
        Json copy = child;
        NumberCopy(copy, index);
        LayChild(place, copy, inherited).repeatIndex = index;
      }
    }
  }

  // The result is valid until the next child is added, which may move the vector's elements.
  Blueprint& LayChild(const Place& place, const Json& layer, size_t inherited) {
    std::vector<Blueprint>& siblings = place.node.children;
    Blueprint* child = nullptr;
    if (layer.contains("name") && layer["name"].is_string()) {
      child = FindByName(std::span(siblings).first(inherited), layer["name"].get<std::string>());
    }
    if (child == nullptr) child = &siblings.emplace_back(Blueprint{.source = place.file});
    Lay(*child, layer, place.file);
    return *child;
  }

  void LayOverrides(const Place& place) {
    const Json* overrides = place.Member("overrides", Json::value_t::object);
    if (overrides == nullptr) return;
    for (const auto& [path, layer] : overrides->get_ref<const Json::object_t&>()) {
      Blueprint* target = &place.node;
      // "board/peg" goes to the child "board", then to its child "peg"; among equal names the
      // first is taken.
      for (const std::string& step : Split(path, "/")) {
        target = FindByName(target->children, step);
        if (target == nullptr) place.Fail(fmt::format("overrides: no node \"{}\"", path));
      }
      Lay(*target, layer, place.file);
    }
  }

  AssetSource& assets_;
  std::map<std::string, Json> files_;
  int depth_ = 0;
  int layers_ = 0;
};

}  // namespace

Blueprint Blueprint::Resolve(const std::string& templateName, std::string_view json,
                             AssetSource& assets) {
  Blueprint root;
  // A new resolver for each call starts with no parsed files and with both counts at zero.
  Resolver(assets).LayFile(root, templateName, json);
  return root;
}

}  // namespace plinkora
