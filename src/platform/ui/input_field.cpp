/*
 * Edits one line of UTF-8 text and shows the part of it around the caret. Typing, deleting and
 * SetText all go through Replace, which filters the text, stores it, moves the caret and then
 * raises onValueChanged. Each caret move ends in Show, which refills the label and places the
 * caret mark. Positions count decoded characters, not bytes, and firstShown_ links positions in
 * the label to those in the whole text.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/strings.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace plinkora {
namespace {

constexpr float kCaretWidth = 3.f;
constexpr float kCaretHeightPerFontSize = 1.2f;
constexpr double kBlinkSeconds = 1.0;

// Includes tabs and line breaks, so pasted text stays on one line.
bool IsControl(char32_t character) {
  return character < U' ' || (character >= U'\x7f' && character <= U'\x9f');
}

}  // namespace

void InputField::SetText(std::string text) {
  if (text != text_) Replace(0, std::u32string::npos, text);
}

void InputField::MoveCaretToEnd() { MoveCaret(CountCharacters(text_)); }

void InputField::OnPointerDown(const PointerEvent& event) {
  if (!interactable()) return;
  // Taking the focus scrolls the text, so the character is found first.
  const size_t caret = CaretNearest(event.position);
  const size_t firstShown = firstShown_;
  Focus();
  // Gaining the focus moved the caret to the end and may have scrolled the text. Putting the old
  // start back lets MoveCaret show the same part that was pressed.
  firstShown_ = firstShown;
  MoveCaret(caret);
}

void InputField::DeclareFields(Fields& fields) {
  Selectable::DeclareFields(fields);
  fields.Add("text", text_);
  fields.Add("label", label_);
  fields.Add("placeholder", placeholder_);
  fields.Add("characterLimit", characterLimit_);
}

void InputField::Awake() {
  Selectable::Awake();
  // With markup off, typed tags appear as they are, and the label's characters correspond to those
  // in text_.
  if (label_) label_->SetRichText(false);
  Show();
}

void InputField::LateUpdate() {
  // Catches a label that was resized from outside, for instance by a layout.
  if (label_ && label_->node().size().x != shownWidth_) Show();
  if (!caretMark_) return;
  // Counted from the last caret move, so the mark is visible for the first half second after each
  // one.
  const double phase = std::fmod(Clock::Instance().realTime() - blinkStart_, kBlinkSeconds);
  caretMark_->SetActive(phase < kBlinkSeconds / 2);
}

void InputField::OnFocusChanged(bool focused) {
  if (focused && label_) {
    caretMark_ = Node::Create("Caret", &label_->node());
    caretMark_->AddComponent<Image>().SetColor(label_->color());
  } else if (caretMark_) {
    // The handle is emptied before Show runs below, because FillLabel takes a missing mark to mean
    // no focus and then shows the text from its beginning.
    std::exchange(caretMark_, nullptr)->Destroy();
  }
  MoveCaretToEnd();
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
  if (keystroke.key.empty()) {
    Replace(caret_, 0, keystroke.text);
  } else {
    PressKey(keystroke.key);
  }
}

void InputField::PressKey(std::string_view key) {
  // Positions are unsigned, so stepping back from 0 would wrap around to a huge number.
  if (key == "Backspace" && caret_ > 0) {
    Replace(caret_ - 1, 1, "");
  } else if (key == "Delete") {
    Replace(caret_, 1, "");
  } else if (key == "Left" && caret_ > 0) {
    MoveCaret(caret_ - 1);
  } else if (key == "Right") {
    MoveCaret(caret_ + 1);
  } else if (key == "Home") {
    MoveCaret(0);
  } else if (key == "End") {
    MoveCaretToEnd();
  } else if (key == "Escape") {
    Unfocus();
  } else if (key == "Return" || key == "Keypad Enter") {
    // Letting go first means that a subscriber may focus another control and have it stay focused.
    Unfocus();
    onSubmit.Raise(std::string(text_));
  }
}

void InputField::Replace(size_t first, size_t count, std::string_view insertion) {
  // Needs first to be no greater than the length, or erase throws. Calls pass 0 or a position
  // derived from the caret, which MoveCaret clamps.
  std::u32string characters = DecodeUtf8(text_).erase(first, count);
  std::u32string added = DecodeUtf8(insertion);
  std::erase_if(added, IsControl);
  if (characterLimit_ > 0) {
    // Counted after the removal, so replaced characters make room. With a limit of 10, 8
    // characters left and 5 added, only the first 2 are kept. A limit of 0 means none.
    const auto room = std::max<ptrdiff_t>(0, characterLimit_ - std::ssize(characters));
    added.resize(std::min(room, std::ssize(added)));
  }

  // Subscribers get a copy, because they may well set the text again.
  const std::string text = EncodeUtf8(characters.insert(first, added));
  const bool changed = std::exchange(text_, text) != text;
  MoveCaret(first + added.size());
  // Raised last, when the text, caret and label already agree, since a subscriber may call back
  // into the field.
  if (changed) onValueChanged.Raise(text);
}

void InputField::MoveCaret(size_t caret) {
  caret_ = std::min(caret, CountCharacters(text_));
  blinkStart_ = Clock::Instance().realTime();
  Show();
}

size_t InputField::CaretNearest(Vec2 screenPosition) const {
  if (!label_) return caret_;
  const Vec2 world = Screen::Instance().ScreenToWorld(screenPosition);
  const float x = label_->node().InverseTransformPoint(world).x;
  // Splits each character at its middle: if one spans 10 to 20, a press at 14 puts the caret
  // before it and a press at 16 after it.
  const auto middleOf = [this](int character) {
    return (label_->CaretPosition(character).x + label_->CaretPosition(character + 1).x) / 2.f;
  };
  const auto shown = static_cast<int>(CountCharacters(label_->text()));
  int passed = 0;
  while (passed < shown && middleOf(passed) < x) ++passed;
  return firstShown_ + passed;
}

void InputField::Show() {
  if (placeholder_) placeholder_->SetActive(text_.empty());
  if (!label_) return;
  // Must come before the mark is placed, which relies on the label's new content and firstShown_.
  FillLabel();
  if (caretMark_) PlaceCaretMark();
}

// Grows the shown part outward from the caret: back to where it began last time, so that it does
// not jump about, then forward, then further back if the text has ended with room to spare.
void InputField::FillLabel() {
  const std::u32string characters = DecodeUtf8(text_);
  shownWidth_ = label_->node().size().x;
  const auto show = [&](size_t from, size_t to) {
    label_->SetText(EncodeUtf8(std::u32string_view(characters).substr(from, to - from)));
  };
  // Measures by really setting the label, so a failed try leaves text that is too wide in it. The
  // final show call below puts that right.
  const auto fits = [&](size_t from, size_t to) {
    show(from, to);
    return label_->PreferredSize().x <= shownWidth_;
  };

  // With the caret at 12 and the last start at 5, the range begins as 12 to 12, grows back towards
  // 5 while it fits, and only then forward.
  size_t first = caretMark_ ? caret_ : 0;
  size_t last = first;
  while (first > firstShown_ && fits(first - 1, last)) --first;
  while (last < characters.size() && fits(first, last + 1)) ++last;
  while (first > 0 && last == characters.size() && fits(first - 1, last)) --first;
  show(first, last);
  firstShown_ = first;
}

void InputField::PlaceCaretMark() {
  const float height = static_cast<float>(label_->fontSize()) * kCaretHeightPerFontSize;
  const float x = label_->CaretPosition(static_cast<int>(caret_ - firstShown_)).x;
  caretMark_->SetSize({kCaretWidth, height});
  caretMark_->SetLocalPosition({x, label_->node().rect().center().y});
}

}  // namespace plinkora
