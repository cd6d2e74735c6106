#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// A postal address form that only checks that its fields are not empty. What is typed is neither
// stored nor sent, nor written anywhere, and the fields are emptied once it is confirmed.
class AddressInputPop : public DialogPopUp<PopupOpenEffect::ScaleIn> {
 public:
  std::string_view PopName() const override { return "AddressInputPop"; }
  GamePanel PopType() const override { return GamePanel::AddressInputPop; }

  using PopUpBase::Show;
  void Show() override;

  void InitPanel();
  // Names the first empty field in a toast.
  bool CheckAddress() const;
  void DoConfirm();

 private:
  void InitEventListener() override;

  void ClearFields();

  bool statesAdded_ = false;
};

}  // namespace plinkora::game
