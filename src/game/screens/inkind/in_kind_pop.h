#pragma once

#include "game/screens/ads/ad_pop_up.h"

namespace plinkora::game {

// The chosen pretend gift on its way: the wait after the choice, then each delivery stage with its
// countdown, and a video that takes time off a stage a few times a day. Nothing is shipped.
class InKindPop : public DialogPopUp<PopupOpenEffect::ScaleIn, ADPopUp> {
 public:
  std::string_view PopName() const override { return "InKindPop"; }
  GamePanel PopType() const override { return GamePanel::InKindPop; }
  std::string videoPlacement() const override { return "booster"; }

  using ADPopUp::Show;
  void Show() override;

  void InitPanel();
  void InitReward();
  void UpdateStepTime();
  void DoBooster();
  void ShowADBtnAfterGetReward();

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;
  void ClickADBtn() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;

  // Where the bar stands for a share of the stage left: hidden at the start, full at the end.
  float BarX(float timeRate) const;

  Node* bar = nullptr;
  Tween barTweener_;
};

}  // namespace plinkora::game
