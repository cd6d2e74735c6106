#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace plinkora {

class Text;

// One choice out of a list that opens on a click and closes on a choice or a press elsewhere.
class Dropdown : public Selectable, public ClickHandler {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  // The index of the chosen option.
  int value() const { return value_; }
  // Clamped to the options. Raises onValueChanged when the choice changes.
  void SetValue(int value);

  void OnPointerClick(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  Event<int> onValueChanged;

 protected:
  void Awake() override;
  // The list is open for as long as the dropdown has the focus.
  void OnFocusChanged(bool focused) override;

 private:
  int Clamp(int value) const;
  void ShowChoice();
  void Open();
  void AddRow(int index);
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<Node> list_;
  // Stays hidden: each option is a copy of it.
  Handle<Node> item_;
  std::vector<Handle<Node>> rows_;
};

}  // namespace plinkora
