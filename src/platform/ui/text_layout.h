#pragma once

#include <optional>
#include <vector>

#include "platform/media/font.h"
#include "platform/ui/rich_text.h"

namespace plinkora {

struct TextLine {
  // Counted in characters, without tags.
  int firstCharacter = 0;
  float width = 0.f;
};

// How a text is set in its box. A box with no width or no height sets no limit on that axis.
struct TextFormat {
  // Where the text stands, from (0, 0) at the box's lower left to (1, 1).
  Vec2 alignment{0.5f, 0.5f};
  float lineSpacing = 1.f;
  bool wrap = false;
  // When set, the text shrinks until it fits, but not below this size.
  std::optional<int> minFontSize;
};

struct PlacedCharacter {
  // Null when there is nothing to draw.
  const Font* font = nullptr;
  uint32_t glyph = 0;
  float size = 0.f;
  std::optional<Color> color;
  // As wide as its advance, and from the face's descent to its ascent.
  Rect cell;
  float baseline = 0.f;
};

struct TextLayout {
  std::vector<PlacedCharacter> characters;
  std::vector<TextLine> lines;
  // Where a caret stands after the last character.
  Vec2 end;
};

// A text whose glyphs, advances and kerning have been looked up, ready to be set in any box.
// Everything is in canvas units: the window's size plays no part.
class ShapedText {
 public:
  ShapedText(const std::vector<StyledCharacter>& characters, FontRef font, int fontSize);

  TextLayout LayOut(const Rect& box, const TextFormat& format) const;
  // The size of the text at its full font size; `wrapWidth` 0 breaks only at line breaks.
  Vec2 Measure(float wrapWidth, float lineSpacing) const;

 private:
  // Measures are at the full font size; shrinking to fit scales them all.
  struct Character {
    StyledCharacter styled;
    const Font* font = nullptr;
    uint32_t glyph = 0;
    float size = 0.f;
    float advance = 0.f;
    // Against the character before it, when that is on the same line.
    float kerning = 0.f;
  };
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0.f;
    // The largest font size in it.
    float size = 0.f;
    bool splitsWord = false;
  };

  Character Shape(const StyledCharacter& styled);
  bool MayBreakBefore(size_t index) const;
  Line TakeLine(size_t begin, float wrapWidth) const;
  std::vector<Line> BreakLines(float wrapWidth) const;
  Vec2 Extent(const std::vector<Line>& lines, float lineSpacing) const;
  float ScaleToFit(Vec2 box, const TextFormat& format) const;

  FontRef font_;
  FontRef fallback_;
  int fontSize_;
  std::vector<Character> characters_;
};

}  // namespace plinkora
