#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/font.h"
#include "platform/scene/fields.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace plinkora {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

constexpr auto EnumNames(TextAlign /*align*/) {
  return std::array{EnumName{"left", TextAlign::Left}, EnumName{"center", TextAlign::Center},
                    EnumName{"right", TextAlign::Right}};
}

constexpr auto EnumNames(VerticalAlign /*align*/) {
  return std::array{EnumName{"top", VerticalAlign::Top}, EnumName{"middle", VerticalAlign::Middle},
                    EnumName{"bottom", VerticalAlign::Bottom}};
}

// UTF-8 text. Its mesh begins with four vertices for each character in order, blanks and line
// breaks included; outline and shadow are derived from those, so a subclass may move them.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  virtual void SetText(std::string text);

  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  float lineSpacing() const { return lineSpacing_; }
  // Whether <color=#rrggbb> and <size=n> are tags. Off by default: most texts come from outside.
  void SetRichText(bool rich);

  // The text as the player reads it, without tags.
  std::string VisibleText() const;
  const std::vector<TextLine>& Lines() { return Layout().lines; }
  int VisibleCharacterCount() { return static_cast<int>(Layout().characters.size()); }
  // Where a caret before that character stands, in the node's own space: on its left edge, half
  // way up the line.
  Vec2 CaretPosition(int character);
  // The width on one line, and the height at the present width.
  Vec2 PreferredSize() const override;

  void DeclareFields(Fields& fields) override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  template <class T>
  void ChangeShape(T& member, T value);
  const ShapedText& Shaped() const;
  const TextLayout& Layout();

  std::string text_;
  FontRef font_;
  int fontSize_ = 28;
  int minFontSize_ = 12;
  TextAlign align_ = TextAlign::Center;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  float lineSpacing_ = 1.f;
  bool wrap_ = false;
  bool fit_ = false;
  bool richText_ = false;
  GlyphEffects effects_;

  // Both are made on demand, and outlast changes of colour: a fade lays nothing out again.
  mutable std::optional<ShapedText> shaped_;
  std::optional<TextLayout> layout_;
  Rect layoutBox_;
};

}  // namespace plinkora
