/*
 * Shapes a text once and then sets it in boxes. The constructor finds the glyph, advance and
 * kerning of each character at full size; LayOut asks ScaleToFit for a scale, breaks the lines
 * anew at that scale and places one cell per character. Measure uses the same line breaking
 * without shrinking. Lines are index ranges that follow each other without gaps, so the cells come
 * out in the order of the characters and in the same number.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/io/resources.h"

namespace plinkora {
namespace {

// A large face for the scripts that the main ones lack, loaded only when a text needs it.
constexpr std::string_view kFallbackFont = "Fallback";
// Rounding must not wrap or shrink a text whose box was sized to fit it exactly.
constexpr float kSlack = 0.01f;

bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == U'\u3000'; }

// Control characters, zero-width marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < ' ' || (code >= 0x7f && code <= 0x9f) || (code >= 0x200b && code <= 0x200f) ||
         (code >= 0xfe00 && code <= 0xfe0f) || code == 0xfeff;
}

// Chinese and Japanese have no spaces: a line may end between any two characters.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

// Marks that belong to the text before them: MayBreakBefore allows no break in front of one, even
// between ideographs.
bool ClosesPhrase(char32_t code) {
  return std::u32string_view(U",.!?:;)、。，！？：；）」』》").find(code) !=
         std::u32string_view::npos;
}

}  // namespace

// The size is raised to at least 1 because ScaleToFit divides by it. The font must not be null.
ShapedText::ShapedText(const std::vector<StyledCharacter>& characters, FontRef font, int fontSize)
    : font_(std::move(font)), fontSize_(std::max(fontSize, 1)) {
  characters_.reserve(characters.size());
  for (const StyledCharacter& styled : characters) {
    Character next = Shape(styled);
    // Only neighbours of the same face are kerned, at the smaller of their sizes: between sizes 20
    // and 40 the pair's value is multiplied by 20. An invisible character has no font, so it ends
    // the pairing.
    if (next.font && !characters_.empty() && characters_.back().font == next.font) {
      next.kerning = next.font->Kerning(characters_.back().styled.code, styled.code) *
                     std::min(next.size, characters_.back().size);
    }
    characters_.push_back(next);
  }
}

ShapedText::Character ShapedText::Shape(const StyledCharacter& styled) {
  const auto size = static_cast<float>(styled.size.value_or(fontSize_));
  const char32_t code = styled.code == '\t' ? ' ' : styled.code;
  // An invisible character stays in the list with no font and no advance, so that indices still
  // match the text. It keeps its size, which gives a line holding nothing but a line break its
  // height.
  if (IsInvisible(code)) return {.styled = styled, .size = size};

  const Font* font = font_.get();
  if (font->GlyphFor(code).missing()) {
    if (!fallback_) fallback_ = Resources::Instance().LoadFont(kFallbackFont);
    // When the fallback lacks the character too, or cannot be loaded, the main face supplies its
    // glyph for a missing character.
    if (fallback_ && !fallback_->GlyphFor(code).missing()) font = fallback_.get();
  }
  const Glyph glyph = font->GlyphFor(code);
  return {styled, font, glyph.id, size, glyph.advance * size};
}

// The index must be at least 1, as the character before it is read. In "a-b c" a line may end
// before b and before c, but not before the space.
bool ShapedText::MayBreakBefore(size_t index) const {
  const char32_t before = characters_[index - 1].styled.code;
  const char32_t code = characters_[index].styled.code;
  if (IsSpace(code) || ClosesPhrase(code)) return false;
  return IsSpace(before) || before == '-' || IsIdeographic(before) || IsIdeographic(code);
}

// The spaces or the line break that end a line belong to it; where it wraps they take no room.
ShapedText::Line ShapedText::TakeLine(size_t begin, float wrapWidth) const {
  Line line{begin, begin};
  Line withoutSpaces = line;
  std::optional<Line> atLastBreak;
  while (line.end < characters_.size()) {
    const Character& next = characters_[line.end];
    const bool isFirst = line.end == begin;
    const bool isSpace = IsSpace(next.styled.code);
    const float width = line.width + (isFirst ? 0.f : next.kerning) + next.advance;
    // A break saved here ends after the spaces, but its width stops before them. With advances of
    // 10 and a wrap width of 35, "aa bb" overflows at the first b and returns characters 0 to 2
    // with a width of 20.
    withoutSpaces.end = line.end;
    if (!isFirst && MayBreakBefore(line.end)) atLastBreak = withoutSpaces;
    // The first character is taken however narrow the box is; otherwise BreakLines would never
    // advance. Spaces may hang over the edge, and characters without a font take no room.
    if (wrapWidth > 0.f && width > wrapWidth + kSlack && !isFirst && !isSpace && next.font) {
      // The flag reaches the caller only when no earlier break was found; ScaleToFit then tries a
      // smaller size.
      line.splitsWord = true;
      return atLastBreak.value_or(line);
    }

    line = {begin, line.end + 1, width, std::max(line.size, next.size)};
    if (next.styled.code == '\n') break;
    if (!isSpace) withoutSpaces = line;
  }
  // Without wrapping, spaces at the end of a line count towards its width and so shift centred
  // text.
  if (wrapWidth > 0.f) line.width = withoutSpaces.width;
  return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float wrapWidth) const {
  std::vector<Line> lines;
  size_t next = 0;
  while (next < characters_.size()) next = lines.emplace_back(TakeLine(next, wrapWidth)).end;
  // There is at least one line even for an empty text, which gives the caret a place. "a\n" has
  // two lines, the second empty and starting at 2.
  if (characters_.empty() || characters_.back().styled.code == '\n') {
    lines.push_back({next, next, 0.f, static_cast<float>(fontSize_)});
  }
  return lines;
}

Vec2 ShapedText::Extent(const std::vector<Line>& lines, float lineSpacing) const {
  Vec2 extent;
  for (const Line& line : lines) {
    // Spacing stretches only the distance to a following line. Two lines of size 20 with ascent
    // and descent adding up to 1.2 and a spacing of 1.5 take 36 + 24 = 60.
    const float spacing = &line == &lines.back() ? 1.f : lineSpacing;
    extent.x = std::max(extent.x, line.width);
    extent.y += line.size * (font_->ascent() + font_->descent()) * spacing;
  }
  return extent;
}

Vec2 ShapedText::Measure(float wrapWidth, float lineSpacing) const {
  return Extent(BreakLines(wrapWidth), lineSpacing);
}

// Only whole font sizes are tried, so that the glyphs of shrunken texts share the atlas.
float ShapedText::ScaleToFit(Vec2 box, const TextFormat& format) const {
  const auto scaleOf = [this](int size) {
    return static_cast<float>(size) / static_cast<float>(fontSize_);
  };
  const auto fits = [&](float scale) {
    // Lines are measured at full size, so the box is enlarged instead: at scale 0.5 a box 100 wide
    // takes lines of 200.
    const std::vector<Line> lines = BreakLines(format.wrap ? box.x / scale : 0.f);
    const Vec2 extent = Extent(lines, format.lineSpacing) * scale;
    return (box.x <= 0.f || extent.x <= box.x + kSlack) &&
           (box.y <= 0.f || extent.y <= box.y + kSlack) &&
           std::ranges::none_of(lines, &Line::splitsWord);
  };

  int size = fontSize_;
  // Without a minimum this equals the font size and the scale stays 1. The smallest size is used
  // untested, so a text may still overflow its box at that size.
  const int smallest = std::max(format.minFontSize.value_or(fontSize_), 1);
  while (size > smallest && !fits(scaleOf(size))) --size;
  return scaleOf(size);
}

TextLayout ShapedText::LayOut(const Rect& box, const TextFormat& format) const {
  const float scale = ScaleToFit(box.size(), format);
  const std::vector<Line> lines = BreakLines(format.wrap ? box.width / scale : 0.f);
  const float ascent = font_->ascent();
  const float lineHeight = ascent + font_->descent();
  const float height = Extent(lines, format.lineSpacing).y * scale;

  TextLayout layout;
  layout.characters.reserve(characters_.size());
  // The y axis points up and lines are placed from the top down. A text 40 high, centred in a box
  // from 0 to 100, starts at 60 * 0.5 + 40 = 70.
  float top = box.y + (box.height - height) * format.alignment.y + height;
  for (const Line& line : lines) {
    const float lineSize = line.size * scale;
    const float baseline = top - ascent * lineSize;
    float pen = box.x + (box.width - line.width * scale) * format.alignment.x;
    layout.lines.push_back({static_cast<int>(line.begin), line.width * scale});
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& each = characters_[i];
      const float size = each.size * scale;
      // The first character of a line is not kerned, just as in TakeLine; otherwise the pen would
      // stray from the measured width.
      if (i > line.begin) pen += each.kerning * scale;
      const Rect cell{pen, baseline - font_->descent() * size, each.advance * scale,
                      lineHeight * size};
      layout.characters.push_back({IsSpace(each.styled.code) ? nullptr : each.font, each.glyph,
                                   size, each.styled.color, cell, baseline});
      pen += cell.width;
    }
    // Each line overwrites this, so the last one decides where the final caret stands.
    layout.end = {pen, top - lineHeight * lineSize * 0.5f};
    top -= lineHeight * lineSize * format.lineSpacing;
  }
  return layout;
}

}  // namespace plinkora
