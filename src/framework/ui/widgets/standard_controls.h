#pragma once

#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace plinkora::framework {

// The engine's controls under the names that the framework's templates use for them.
class UDropdown : public Dropdown {};
class UImage : public Image {};
class UInputField : public InputField {};
class URawImage : public RawImage {};
class UScrollRect : public ScrollView {};
class USlider : public Slider {};

// An input field whose caret goes to the end wherever it is tapped.
class UInputField2 : public InputField {
 public:
  void OnPointerUp(const PointerEvent& event) override {
    InputField::OnPointerUp(event);
    MoveCaretToEnd();
  }
};

}  // namespace plinkora::framework
