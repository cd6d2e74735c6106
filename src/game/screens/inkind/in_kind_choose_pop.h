#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The catalogue of pretend gifts: mark one, then confirm it. Nothing is ever shipped.
class InKindChoosePop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "InKindChoosePop"; }
  GamePanel PopType() const override { return GamePanel::InKindChoosePop; }

  using PopUpBase::Show;
  void Show() override;

  void InitPanel();
  // Marks a gift.
  void DoChooseReward(int index);
  // Confirms the marked gift.
  void DoChooseReward();

  // The marked gift, or -1. It outlasts a closing of the catalogue.
  int currenSelectIndex = -1;

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void SetMarked(int index, bool marked);
  int ShownGifts() const;

  Node* content = nullptr;
};

}  // namespace plinkora::game
