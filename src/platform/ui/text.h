#pragma once

#include <string>
#include <vector>

#include "platform/media/font.h"
#include "platform/ui/graphic.h"

namespace plinkora {

struct TextLine {
  // Counted in characters, without tags.
  int firstCharacter = 0;
  float width = 0.f;
};

// UTF-8 text. Its mesh begins with four vertices for each character in order, blanks and line
// breaks included; outline and shadow are derived from those, so a subclass may move them.
class Text : public Graphic {
 public:
  const std::string& text() const;
  virtual void SetText(std::string text);

  void SetFont(FontRef font);
  int fontSize() const;
  void SetFontSize(int size);
  float lineSpacing() const;
  // Whether <color=#rrggbb> and <size=n> are tags. Off by default: most texts come from outside.
  void SetRichText(bool rich);

  // The text as the player reads it, without tags.
  std::string VisibleText() const;
  const std::vector<TextLine>& Lines();
  int VisibleCharacterCount();
  // Where a caret before that character stands, in the node's own space.
  Vec2 CaretPosition(int character);
  // The width on one line, and the height at the present width.
  Vec2 PreferredSize() const override;
};

}  // namespace plinkora
