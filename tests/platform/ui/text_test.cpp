/*
 * Lays out short texts and checks their lines, sizes, colours and fonts through the mesh and the
 * line list. Make builds a fresh label in a box of known size, with extra JSON fields where a test
 * needs them. LinesOf turns the line starts back into strings, and CellOf reads a character's
 * rectangle from the vertices.
 */
#include "platform/ui/text.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/strings.h"
#include "platform/ui/screen.h"
#include "support/engine_test.h"

namespace plinkora {
namespace {

using testing::ElementsAre;

class TextTest : public test::EngineTest {
 protected:
  // In a box 200 wide and 100 high, at size 20.
  static Text& Make(const std::string& content, std::string_view fields = "") {
    // The extra fields are a bare piece of JSON, so the comma before them is added only when there
    // are some.
    auto& text = Build(fmt::format(R"({{"name": "Label", "size": [200, 100],
                                        "components": {{"Text": {{"fontSize": 20{}{}}}}}}})",
                                   fields.empty() ? "" : ",", fields))
                     .Get<Text>();
    // Set from code and not through the JSON, so quotes and line breaks need no escaping.
    text.SetText(content);
    return text;
  }

  static std::vector<std::string> LinesOf(Text& text) {
    std::u32string rest = DecodeUtf8(text.VisibleText());
    std::vector<std::string> lines(text.Lines().size());
    // Goes backwards so that each line is what remains behind its first character. For starts 0,
    // 4, 5 and 9 in a text of 9 characters, the last line comes out empty. The starts count
    // characters, which is why the text is decoded first.
    for (size_t i = lines.size(); i-- > 0;) {
      lines[i] = EncodeUtf8(rest.substr(text.Lines()[i].firstCharacter));
      rest.resize(text.Lines()[i].firstCharacter);
    }
    return lines;
  }

  static Rect CellOf(Text& text, size_t character) {
    const std::vector<Vertex>& vertices = text.mesh().vertices();
    // Each visible character has four vertices, spaces and line breaks included; the first and the
    // third are opposite corners.
    return Rect::Between(vertices.at(character * 4).position,
                         vertices.at(character * 4 + 2).position);
  }
};

TEST_F(TextTest, WrapsWhereAReaderWould) {
  // A final line break opens an empty line, and spaces at a wrap stay at the end of their line. A
  // hyphen allows a break after it, and a word with no such place is split. The full stop "。" may
  // not begin a line, so the character before it moves down with it.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {""}},
      {"one\n\ntwo\n", {"one\n", "\n", "two\n", ""}},
      {"Equal neighbours   merge into one", {"Equal neighbours   ", "merge into one"}},
      {"A splendidly well-aimed shot", {"A splendidly well-", "aimed shot"}},
      {"WWWWWWWWWWWW", {"WWWWWWWWW", "WWW"}},
      {"一二三四五六七八九十。完", {"一二三四五六七八九", "十。完"}},
  };
  for (const auto& [content, lines] : cases) {
    Text& text = Make(content, R"("wrap": true)");
    EXPECT_EQ(LinesOf(text), lines);
    EXPECT_EQ(text.mesh().vertexCount(), 4 * static_cast<int>(CountCharacters(content)));
    for (const TextLine& line : text.Lines()) EXPECT_LE(line.width, 200.01f) << content;
  }
  EXPECT_EQ(Make("Equal neighbours merge into one").Lines().size(), 1u);
}

TEST_F(TextTest, AlignsInItsBoxAndPlacesTheCaret) {
  Text& topLeft = Make("ab\ncd", R"("align": "left", "verticalAlign": "top", "lineSpacing": 2)");
  EXPECT_FLOAT_EQ(CellOf(topLeft, 0).x, -100.f);
  EXPECT_FLOAT_EQ(CellOf(topLeft, 0).max().y, 50.f);
  // Character 3 is the c, as the line break is counted too.
  EXPECT_NEAR(CellOf(topLeft, 3).max().y, 50.f - 2 * CellOf(topLeft, 0).height, 1e-3f);

  Text& bottomRight = Make("ab ", R"("align": "right", "verticalAlign": "bottom")");
  EXPECT_FLOAT_EQ(CellOf(bottomRight, 2).y, -50.f);
  // The trailing space belongs to the line, so the caret behind it stands on the right edge.
  EXPECT_FLOAT_EQ(bottomRight.CaretPosition(3).x, 100.f);

  Text& centred = Make("ab");
  EXPECT_FLOAT_EQ(centred.CaretPosition(0).x, -centred.CaretPosition(2).x);
  centred.SetText("");
  EXPECT_NEAR(centred.CaretPosition(0).Length(), 0.f, 1e-4f);
}

TEST_F(TextTest, KernsAndMeasuresTheSameInEveryWindow) {
  const float kerned = Make("AV").PreferredSize().x;
  EXPECT_LT(kerned, Make("A").PreferredSize().x + Make("V").PreferredSize().x - 1.f);
  Screen::Instance().Resize(333, 777);
  EXPECT_EQ(Make("AV").PreferredSize().x, kerned);

  Text& text = Make("Equal neighbours merge into one", R"("wrap": true)");
  const Vec2 preferred = text.PreferredSize();
  // The preferred height is that of the two lines wrapped at the present width, while the
  // preferred width is enough for the text on one line.
  EXPECT_FLOAT_EQ(preferred.y, 2 * CellOf(text, 0).height);
  text.node().SetSize(preferred);
  EXPECT_EQ(text.Lines().size(), 1u);
}

TEST_F(TextTest, ShrinksToFitNoFurtherThanItMust) {
  const auto shownSize = [](Text& text) { return text.mesh().glyphs().front().size; };
  EXPECT_EQ(shownSize(Make("Fits", R"("fit": true)")), 20.f);

  Text& line = Make("Equal neighbours merge", R"("fit": true)");
  EXPECT_LE(line.Lines()[0].width, 200.f);
  // Width grows in proportion to the size, so this says that one point more would no longer fit.
  EXPECT_GT(line.Lines()[0].width * (shownSize(line) + 1) / shownSize(line), 200.f);

  EXPECT_LT(shownSize(Make("1\n2\n3\n4\n5", R"("fit": true)")), 17.f);
  // When fitting, a long word is made smaller sooner than it is split.
  EXPECT_THAT(LinesOf(Make("WWWWWWWWWWWW", R"("fit": true, "wrap": true)")), testing::SizeIs(1));
  // The minimum wins over fitting, even though 99 letters still run out of the box.
  EXPECT_FLOAT_EQ(shownSize(Make(std::string(99, 'W'), R"("fit": true, "minFontSize": 14)")), 14.f);
}

TEST_F(TextTest, TagsNestAndAreObeyedOnlyInRichText) {
  const std::string tagged = "a<color=#ff0000>b<size=40><color=#00ff00>c</color></size>d</color>e";
  Text& text = Make(tagged);
  EXPECT_EQ(text.VisibleText(), tagged);

  text.SetRichText(true);
  text.SetColor({0.f, 0.f, 1.f, 0.5f});
  EXPECT_EQ(text.VisibleText(), "abcde");
  std::vector<Color> colors;
  std::vector<float> sizes;
  for (const MeshGlyph& glyph : text.mesh().glyphs()) {
    colors.push_back(text.mesh().vertices()[glyph.vertex].color);
    sizes.push_back(glyph.size);
  }
  // A tag sets the colour but not the opacity, which stays that of the text.
  const Color red{1.f, 0.f, 0.f, 0.5f};
  EXPECT_THAT(colors,
              ElementsAre(text.color(), red, Color{0.f, 1.f, 0.f, 0.5f}, red, text.color()));
  EXPECT_THAT(sizes, ElementsAre(20, 20, 40, 20, 20));

  // Zero sizes, unknown colours, stray closing tags and unfinished ones are no tags and remain
  // visible.
  const std::string lookalikes = "1 < 2 <> <size=0> <color=sky> </size> <size=9";
  text.SetText(lookalikes);
  EXPECT_EQ(text.VisibleText(), lookalikes);
}

TEST_F(TextTest, OnlyMissingGlyphsComeFromTheFallback) {
  std::vector<std::string> fonts;
  for (const MeshGlyph& glyph : Make("Я世\u200b\U0010fffd").mesh().glyphs()) {
    fonts.push_back(glyph.font->name());
  }
  // Four characters give three glyphs. Only the Chinese one comes from the fallback, and a
  // character that neither font has is not handed over to it.
  EXPECT_THAT(fonts, ElementsAre("Inter-Bold", "Fallback", "Inter-Bold"));
}

}  // namespace
}  // namespace plinkora
