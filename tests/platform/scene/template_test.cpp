/*
 * Builds node trees from small JSON templates and checks the result, or the message of the error
 * thrown. Load wraps its JSON in a template called "sample", while Files answers requests for
 * styles and inner templates from memory. The fixture registers Probe before any load, since the
 * JSON refers to it by name. Later tests clone, resize and reparent the live nodes.
 */
#include "platform/scene/template.h"

#include <gmock/gmock.h>

#include "platform/io/asset_source.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/fields.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Probe : Component {
  void DeclareFields(Fields& fields) override {
    Component::DeclareFields(fields);
    fields.Add("label", label);
    fields.Add("count", count);
    fields.Add("targets", targets);
  }

  std::string label;
  int count = 0;
  std::vector<Handle<Node>> targets;
};

// The asset kind is ignored, so a path must be unique across kinds. An unlisted path such as
// "gone" gives nullopt, which the missing template case relies on.
struct Files : AssetSource {
  std::optional<std::string> Read(AssetKind /*kind*/, std::string_view path) override {
    if (path == "styles") {
      return R"({"counted": {"size": 10, "components": {"Probe": {"count": 1, "label": "style"}}}})";
    }
    if (path == "widget") {
      return R"({"name": "Widget", "children": [{"name": "Part", "style": "counted"}]})";
    }
    if (path == "loop") return R"({"children": [{"template": "loop"}]})";
    return std::nullopt;
  }
};

class Templates : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ComponentRegistry::Instance().Add<Probe>("Probe");
  }
  Node& Load(std::string_view json) { return Template("sample", json, files).Instantiate(); }

  Files files;
};

TEST_F(Templates, LayInnerTemplatesStylesRepeatsAndOverrides) {
  // {i} counts from 0 and {n} from 1, so the second copy is Row1 with the label "row 2". Its place
  // is [5, 0] plus one step of [0, -20].
  const Node& root = Load(R"({"children": [
      {"name": "Row{i}", "template": "widget", "repeat": 2, "position": [5, 0], "step": [0, -20],
       "overrides": {"Part": {"components": {"Probe": {"label": "row {n}"}}}}},
      {"template": "widget", "children": [{"name": "Part", "components": {"Probe": null}}]}]})");
  EXPECT_EQ(root.At("Row1").localPosition(), Vec2(5, -20));
  EXPECT_EQ(root.At("Row1/Part").size(), Vec2(10, 10));
  EXPECT_EQ(root.At<Probe>("Row1/Part").label, "row 2");
  // The override replaces the label alone; the count still comes from the style.
  EXPECT_EQ(root.At<Probe>("Row1/Part").count, 1);
  // A child that bears the name of an inner one is merged into it, not added beside it.
  EXPECT_EQ(root.At("Widget").childCount(), 1);
  // A null removes the component that the style would have brought.
  EXPECT_EQ(root.At("Widget/Part").GetComponent<Probe>(), nullptr);
  EXPECT_THAT([&] { root.At("Row0").At("Part/Gone"); },
              ThrowsMessage<std::runtime_error>(
                  HasSubstr(R"("Part/Gone" under "/Row0" of the template "widget")")));
}

TEST_F(Templates, AMistakeNamesTheFileAndTheMember) {
  const std::pair<const char*, const char*> kMistakes[] = {
      {R"({"name": "A", "sise": 1})", R"(template "sample", node "A".sise: no such field)"},
      {R"({"name": "A", "size": [1]})", "size: expected a number or a list of 2"},
      {R"({"components": {"Prob": {}}})", R"(no component "Prob")"},
      {R"({"components": {"Probe": {"count": 1.5}}})", "Probe.count: expected a whole number"},
      {R"({"components": {"Probe": {"targets": [".", "X"]}}})", R"(targets[1]: no node "X")"},
      {R"({"style": "bold"})", R"(no style "bold")"},
      {R"({"template": "gone"})", R"(no template "gone")"},
      {R"({"template": "loop"})", "includes itself"},
      {R"({"children": [{"repeat": 4000000000}]})", "too big"},
      {R"({"children": {}})", "children: expected a JSON array"},
      {R"({"name": )", R"(template "sample": parse error at line 1)"},
  };
  for (const auto& mistake : kMistakes) {
    EXPECT_THAT([&] { Load(mistake.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
  }
}

TEST_F(Templates, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
  Node& root = Load(R"({"children": [{"name": "Outside"},
      {"name": "Item", "components": {"Probe": {"targets": ["Inside", "../Outside"]}},
       "children": [{"name": "Inside"}]}]})");
  root.At<Probe>("Item").label = "changed while live";
  const Node& copy = root.At("Item").Clone(&root);
  EXPECT_EQ(copy.Get<Probe>().label, "changed while live");
  // The first target lies inside the cloned subtree and is remapped to the copy's own child. The
  // second lies outside it and stays the same node.
  EXPECT_EQ(copy.Get<Probe>().targets[0].get(), copy.Find("Inside"));
  EXPECT_EQ(copy.Get<Probe>().targets[1].get(), root.Find("Outside"));
}

TEST_F(Templates, RectanglesFollowTheirParentAndReparentingKeepsThePlace) {
  Node& root = Load(R"({"size": [200, 100], "children": [
      {"name": "Fill", "stretch": [10, 20, 30, 40], "pivot": [0, 1]},
      {"name": "Corner", "anchor": "top-right", "position": [-5, -5]},
      {"name": "Turned", "position": [50, 0], "rotation": 90, "scale": 2}]})");
  root.SetSize({400, 200});
  // The insets run left, bottom, right, top. In a 400x200 parent, x goes from -200 + 10 to 200 -
  // 30 and y from -100 + 20 to 100 - 40.
  EXPECT_EQ(root.At("Fill").WorldRect(), Rect::Between({-190, -80}, {170, 60}));

  Node& corner = root.At("Corner");
  EXPECT_EQ(corner.localPosition(), Vec2(195, 95));
  corner.SetParent(&root.At("Turned"));
  EXPECT_LT((corner.WorldPosition() - Vec2(195, 95)).Length(), 0.001f);
  // The new parent is turned by 90 and scaled by 2, so the inverse values keep the corner's look
  // in the world.
  EXPECT_EQ(corner.localScale(), Vec2::Both(0.5f));
  EXPECT_EQ(corner.localRotation(), -90.f);
  // The corner is by now a descendant of the root, so this would close a cycle.
  EXPECT_THROW(root.SetParent(&corner), std::logic_error);
}

}  // namespace
}  // namespace plinkora
