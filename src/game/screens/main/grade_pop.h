#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// Asks for one to five stars. Five open the game's store page; no grade is kept or sent.
class GradePop : public PopUpBase {
 public:
  std::string_view PopName() const override { return "GradePop"; }
  GamePanel PopType() const override { return GamePanel::GradePop; }
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }

  using PopUpBase::Show;
  void Show() override;

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void InitPanel();
  void ClickStar(int index);
  void ShowGrade();
  void DoConfirm();

  // 0 until the player has chosen.
  int gradeValue = 0;
  Node* allStar = nullptr;
};

}  // namespace plinkora::game
