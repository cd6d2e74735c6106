/*
 * Checks the geometry that the custom graphics write into their meshes: line segments with round
 * caps, a sliced bar, an invisible shield and text in columns. A graphic is placed from a
 * template, changed through its methods or fields, and then read back vertex by vertex. The
 * expectations therefore depend on the order in which vertices are written as well as on the
 * shape.
 */
#include <cmath>
#include <vector>

#include "framework/ui/meshes/text_virtical.h"
#include "framework/ui/meshes/u_image_line.h"
#include "framework/ui/meshes/u_slice_bar_image.h"
#include "framework_ui_test.h"
#include "platform/ui/button.h"

namespace plinkora::framework {
namespace {

using testing::FloatNear;
using testing::Pointwise;

using MeshesTest = FrameworkUiTest;

// Compares with a tolerance, since the positions come out of float arithmetic.
void ExpectAt(Vec2 position, Vec2 expected) {
  EXPECT_NEAR(position.x, expected.x, 0.001f);
  EXPECT_NEAR(position.y, expected.y, 0.001f);
}

TEST_F(MeshesTest, ALineSegmentIsAQuadAndTwoFansInWholeDegrees) {
  auto& line = Place(R"({"name": "Line", "components": {"UImageLine": {}}})").Get<UImageLine>();
  line.AddPointer({0.f, 0.f});
  EXPECT_EQ(line.mesh().vertexCount(), 0);
  line.AddPointer({10.f, 0.f});

  const std::vector<Vertex>& vertices = line.mesh().vertices();
  // 4 vertices for the quad and 27 for each cap, which is nine separate triangles of arc point,
  // next arc point and centre. Eight steps of 22 degrees reach 176, so the ninth triangle closes
  // the last 4 and ends exactly on the quad's corner: vertex 29 for the first cap, 56 for the
  // second.
  ASSERT_EQ(vertices.size(), 58u);
  const float sine = 5.f * std::sin(22.f * kRadiansPerDegree);
  const float cosine = 5.f * std::cos(22.f * kRadiansPerDegree);
  const std::pair<int, Vec2> kExpected[] = {
      {0, {0, 5}},           {1, {0, -5}},  {2, {10, 5}},   {3, {10, -5}},
      {4, {0, -5}},          {6, {0, 0}},   {29, {0, 5}},   {31, {10, 5}},
      {5, {-sine, -cosine}}, {33, {10, 0}}, {56, {10, -5}}, {32, {10 + sine, cosine}}};
  for (const auto& [index, position] : kExpected) ExpectAt(vertices[index].position, position);
  EXPECT_THAT(std::span(line.mesh().indices()).first(6), testing::ElementsAre(0, 1, 2, 2, 3, 1));
}

TEST_F(MeshesTest, ALineSurvivesRepeatedPointsAndAnyCapCount) {
  auto& line = Place(R"({"name": "Line", "components": {"UImageLine": {}}})").Get<UImageLine>();
  for (const Vec2 point : {Vec2(0.f, 0.f), Vec2(0.f, 0.f), Vec2(3.f, 4.f)}) line.AddPointer(point);

  // Counts of 0 and below still give one triangle per cap. The repeated point adds no vertices,
  // which leaves a single segment of length 5; with a half width of 5 nothing may lie further out
  // than 10. The comparison also fails on NaN, which a zero-length direction could produce.
  for (const auto& [count, capTriangles] : {std::pair(-1, 1), {0, 1}, {1, 2}, {180, 180}}) {
    line.mHeadPointCount = count;
    line.ReDraw();
    EXPECT_EQ(line.mesh().vertexCount(), 4 + 2 * 3 * capTriangles) << count;
    for (const Vertex& vertex : line.mesh().vertices()) EXPECT_LE(vertex.position.Length(), 10.01f);
  }
}

TEST_F(MeshesTest, ABarKeepsItsEndsAndSqueezesThemWhenShort) {
  auto& bar = Place(R"({"name": "Bar", "components": {"USliceBarImage": {}}})").Get<Image>();
  bar.SetSprite(
      Sprite::FromSvg("bar", R"(<svg width="100" height="30" data-border="20 5 20 5"/>)"));
  bar.node().SetPivot({0.f, 0.f});
  // A short fill crops the ends, while a narrow node squeezes them. At width 200 and fill 0.1 the
  // bar is 20 long, so each end shows 10 of its 20 pixels and u stops at 0.1. At width 30 each end
  // is pressed into 15 but keeps its whole 0.2 of the texture.
  const struct {
    float width;
    float fill;
    std::vector<float> x;
    std::vector<float> u;
  } kCases[] = {
      {200, 0.5f, {0, 20, 80, 100}, {0, 0.2f, 0.8f, 1}},
      {200, 0.1f, {0, 10, 10, 20}, {0, 0.1f, 0.9f, 1}},
      {200, 0.f, {0, 0, 0, 0}, {0, 0, 1, 1}},
      {30, 1.f, {0, 15, 15, 30}, {0, 0.2f, 0.8f, 1}},
  };

  for (const auto& each : kCases) {
    bar.node().SetSize({each.width, 30.f});
    bar.SetFillAmount(each.fill);
    std::vector<float> x;
    std::vector<float> u;
    // The left edges of the three quads, then the right edge of the last.
    for (const int corner : {0, 4, 8, 11}) {
      x.push_back(bar.mesh().vertices().at(corner).position.x);
      u.push_back(bar.mesh().vertices().at(corner).uv.x);
    }
    EXPECT_THAT(x, Pointwise(FloatNear(0.001f), each.x));
    EXPECT_THAT(u, Pointwise(FloatNear(0.001f), each.u));
  }

  bar.SetType(ImageType::Simple);
  EXPECT_EQ(bar.mesh().vertexCount(), 4);
}

TEST_F(MeshesTest, AnEmptyGraphicShieldsAButtonAndDrawsNothing) {
  Node& button = Place(R"({"name": "B", "size": 99, "components": {"Image": {}, "Button": {}}})");
  Node& shield = Place(R"({"name": "S", "size": 99, "components": {"UEmptyGraphic": {}}})");
  button.Get<Button>().onClick.Subscribe(button, [] { ADD_FAILURE(); });
  // The shield is placed later and covers the button, so it has to catch the tap even though it
  // has no vertices.
  Tap(button);
  EXPECT_EQ(shield.Get<Graphic>().mesh().vertexCount(), 0);
}

TEST_F(MeshesTest, LinesBecomeColumnsFromTheRight) {
  auto& text = Place(R"({"name": "Text", "size": [100, 200], "components": {"TextVirtical":
    {"text": "añ\ncd", "fontSize": 21, "lineSpacing": 2, "wrap": true}}})")
                   .Get<TextVirtical>();
  // A character owns four vertices, and its centre lies halfway between two opposite corners.
  const auto centerOf = [&](int character) {
    const std::vector<Vertex>& vertices = text.mesh().vertices();
    return Lerp(vertices.at(4 * character).position, vertices.at(4 * character + 2).position, 0.5f);
  };
  // The columns are 42 apart, font size 21 times line spacing 2. The line break counts as
  // character 2, so c is 3, and ñ counts once although it takes two bytes in UTF-8.
  ExpectAt(centerOf(0), {40.f, 90.f});
  ExpectAt(centerOf(1), {40.f, 48.f});
  ExpectAt(centerOf(3), {-2.f, 90.f});
  ExpectAt(centerOf(4), {-2.f, 48.f});

  text.SetText("WWWWWWW");
  ASSERT_EQ(text.Lines().size(), 2u);
  // The last character before the wrap must still stand in the first column.
  EXPECT_NEAR(centerOf(text.Lines()[1].firstCharacter - 1).x, 40.f, 0.001f);

  Mesh empty;
  text.VirticalText(empty);
  // An empty mesh and an index of -1 have to be accepted without adding vertices.
  text.modifyText(empty, -1, 0, 0);
  EXPECT_EQ(empty.vertexCount(), 0);
}

}  // namespace
}  // namespace plinkora::framework
