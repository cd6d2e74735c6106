#pragma once

#include "game/board/rules/cube_message.h"
#include "game/screens/ads/ad_pop_up.h"

namespace plinkora {
class Text;
}

namespace plinkora::game {

class Number;

// The play money for a new highest cube: claim it, or double it with a video.
class FirstRewardPop : public DialogPopUp<PopupOpenEffect::ChildrenOnly, ADPopUp> {
 public:
  std::string_view PopName() const override { return "FirstRewardPop"; }
  GamePanel PopType() const override { return GamePanel::FirstRewardPop; }
  std::string videoPlacement() const override { return "first_number"; }

  using ADPopUp::Show;
  // The number of levels by which the record has risen.
  void Show(const std::string& argument) override;

 private:
  void InitPanelComponents() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;
  void ClickNoThanks() override;
  void DoHidePanel() override;

  void InitPanel();
  void PayAndClose(int cents);

  Text* doubleValue = nullptr;
  Text* dollarValue = nullptr;
  Number* cube = nullptr;
  CubeMessage data;
  // In cents.
  int rewardValue = 0;
};

}  // namespace plinkora::game
