#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

class Text;

// One line of editable text. The label shows as much of it as fits, and follows the caret.
class InputField : public Selectable {
 public:
  const std::string& text() const { return text_; }
  // Drops control characters and whatever passes the limit, as typing does. Raises onValueChanged
  // when the text changes.
  void SetText(std::string text);

  // The number of characters before the caret.
  size_t caret() const { return caret_; }
  void MoveCaretToEnd();

  void OnPointerDown(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  Event<const std::string&> onValueChanged;
  // Return was pressed.
  Event<const std::string&> onSubmit;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnFocusChanged(bool focused) override;
  void OnKeystroke(const Keystroke& keystroke) override;
  bool TakesText() const override { return true; }

 private:
  void PressKey(std::string_view key);
  void Replace(size_t first, size_t count, std::string_view insertion);
  void MoveCaret(size_t caret);
  size_t CaretNearest(Vec2 screenPosition) const;
  void Show();
  void FillLabel();
  void PlaceCaretMark();

  std::string text_;
  Handle<Text> label_;
  Handle<Node> placeholder_;
  int characterLimit_ = 0;

  size_t caret_ = 0;
  size_t firstShown_ = 0;
  float shownWidth_ = 0.f;
  // Exists only while the field has the focus.
  Handle<Node> caretMark_;
  double blinkStart_ = 0.0;
};

}  // namespace plinkora
