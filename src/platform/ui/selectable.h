#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora {

struct Keystroke;

// The base of the controls. It makes its node's graphic, if there is one, a raycast target.
class Selectable : public Behaviour, public PressHandler {
 public:
  // One that is not still catches the pointer, but does nothing.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // Whether it hears the keyboard. Only a control that is enabled and interactable can.
  bool focused() const;
  void Focus();
  void Unfocus();

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override { Unfocus(); }

  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnKeystroke(const Keystroke& /*keystroke*/) {}
  virtual bool TakesText() const { return false; }

 private:
  friend class EventSystem;

  bool interactable_ = true;
};

}  // namespace plinkora
