#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The player's best score, highest cube and longest combo.
class RecordPop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "RecordPop"; }
  GamePanel PopType() const override { return GamePanel::RecordPop; }

  using PopUpBase::Show;
  void Show() override;

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void InitPanel();
};

}  // namespace plinkora::game
