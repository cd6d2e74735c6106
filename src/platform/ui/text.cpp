/*
 * Draws a text through two caches: Shaped() turns the string into glyphs with their advances, and
 * Layout() sets those in the node's rectangle. The mesh, the caret and the lines read the layout,
 * while the preferred size needs only the shaped text. SetText, SetFontSize and SetRichText drop
 * both caches when the value changes; a new rectangle renews only the layout.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/strings.h"
#include "platform/io/resources.h"

namespace plinkora {
namespace {

// Throws instead of returning null, because ShapedText uses its font without a check.
FontRef DefaultFont() {
  FontRef font = Resources::Instance().LoadFont("Inter-Bold");
  if (!font) throw std::runtime_error("the package lacks the font Inter-Bold");
  return font;
}

// Both alignments list their values from the low end of the axis to the high end.
template <class Alignment>
float ShareOf(Alignment alignment) {
  // Relies on the enumerators' values: Left, Center and Right are 0, 1 and 2 and give 0, 0.5 and
  // 1.
  return static_cast<float>(alignment) * 0.5f;
}

}  // namespace

template <class T>
void Text::ChangeShape(T& member, T value) {
  if (!Change(member, std::move(value))) return;
  shaped_.reset();
  layout_.reset();
}

void Text::SetText(std::string text) { ChangeShape(text_, std::move(text)); }

void Text::SetFontSize(int size) { ChangeShape(fontSize_, size); }

void Text::SetRichText(bool rich) { ChangeShape(richText_, rich); }

std::string Text::VisibleText() const {
  std::u32string codes;
  for (const StyledCharacter& each : ReadStyledText(text_, richText_)) codes += each.code;
  return EncodeUtf8(codes);
}

Vec2 Text::CaretPosition(int character) {
  const TextLayout& layout = Layout();
  const auto index = static_cast<size_t>(std::max(character, 0));
  // An empty text has no cells, so this answers for character 0 there too; in "abc" both 3 and 9
  // get the end.
  if (index >= layout.characters.size()) return layout.end;
  const Rect& cell = layout.characters[index].cell;
  return {cell.x, cell.center().y};
}

Vec2 Text::PreferredSize() const {
  // Measured at the full font size, so a text that shrinks to fit still asks for its unshrunken
  // room.
  const Vec2 unwrapped = Shaped().Measure(0.f, lineSpacing_);
  return wrap_ ? Vec2{unwrapped.x, Shaped().Measure(node().size().x, lineSpacing_).y} : unwrapped;
}

void Text::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("text", text_);
  fields.Add("font", font_);
  fields.Add("fontSize", fontSize_);
  fields.Add("minFontSize", minFontSize_);
  fields.Add("align", align_);
  fields.Add("verticalAlign", verticalAlign_);
  fields.Add("lineSpacing", lineSpacing_);
  fields.Add("wrap", wrap_);
  fields.Add("fit", fit_);
  fields.Add("richText", richText_);
  fields.Add("outline", effects_.outline);
  fields.Add("outlineColor", effects_.outlineColor);
  fields.Add("shadow", effects_.shadow);
  fields.Add("shadowColor", effects_.shadowColor);
}

void Text::PopulateMesh(Mesh& mesh) {
  mesh.SetGlyphEffects(effects_);
  for (const PlacedCharacter& each : Layout().characters) {
    if (each.font != nullptr) {
      // The vertices are counted before the corners go in, so the glyph refers to the first of its
      // own four.
      mesh.AddGlyph({each.font, each.glyph, each.size, mesh.vertexCount(),
                     Vec2{0.f, each.baseline - each.cell.y}});
    }
    // A colour tag replaces the hue, but a fading text takes its tagged words with it.
    mesh.AddCorners(each.cell, each.color ? *each.color * kWhite.WithAlpha(color().a) : color());
  }
}

const ShapedText& Text::Shaped() const {
  if (!shaped_) {
    shaped_.emplace(ReadStyledText(text_, richText_), font_ ? font_ : DefaultFont(), fontSize_);
  }
  return *shaped_;
}

// The reference points into layout_ and goes stale once a setter drops the layout or another
// rectangle replaces it.
const TextLayout& Text::Layout() {
  const Rect box = node().rect();
  if (!layout_ || box != layoutBox_) {
    layoutBox_ = box;
    layout_ = Shaped().LayOut(box, {{ShareOf(align_), ShareOf(verticalAlign_)},
                                    lineSpacing_,
                                    wrap_,
                                    fit_ ? std::optional(minFontSize_) : std::nullopt});
  }
  return *layout_;
}

}  // namespace plinkora
