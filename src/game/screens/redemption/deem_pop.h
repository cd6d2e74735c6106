#pragma once

#include <string>

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The pretend cash-out: the play-money balance against the threshold, a choice of two payment
// methods, and a button that leads into the missions once the balance is there. It pays nothing.
class DeemPop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "DeemPop"; }
  GamePanel PopType() const override { return GamePanel::DeemPop; }

  void Show() override;
  // Cents that are about to be added, as digits: the bar and the figure count up by them.
  void Show(const std::string& argument) override;

  void ClickPPBtn();
  void ClickCABtn();
  void ClickCashOut();
  // Only shows the count-up; whoever pays adds the amount.
  void ShowAddEffect(int amount);

  // The chosen method, "pp" or "ca".
  std::string DeemType = "pp";

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void CheckLang();
  void InitPanel();
  void SelectMethod(bool first);

  Text* deemValue = nullptr;
  Text* dollarValue = nullptr;
  Image* dollarBar = nullptr;
  Button* deemButton = nullptr;
  Button* ppButton = nullptr;
  Button* caButton = nullptr;
  Tween barTweener_;
};

}  // namespace plinkora::game
