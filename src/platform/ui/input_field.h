#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

// One line of editable text.
class InputField : public Selectable {
 public:
  const std::string& text() const;
  // Raises onValueChanged when the text changes.
  void SetText(std::string text);

  bool focused() const;
  void Focus();
  void MoveCaretToEnd();

  Event<const std::string&> onValueChanged;
  // Return was pressed.
  Event<const std::string&> onSubmit;
};

}  // namespace plinkora
