#pragma once

#include "game/screens/rewards/wheel_pop_up.h"

namespace plinkora::game {

// The score of a finished game and what it pays, once or multiplied with a video. Either way the
// next game follows.
class ResultPop : public WheelPopUp {
 public:
  std::string_view PopName() const override { return "ResultPop"; }
  GamePanel PopType() const override { return GamePanel::ResultPop; }
  std::string videoPlacement() const override { return "result_multi"; }

  using WheelPopUp::Show;
  void Show() override;

 private:
  void InitPanelComponents() override;
  const std::vector<int>& Multiples() const override;
  void DoShowGetMultiReward() override;
  void ClickNoThanks() override;

  void InitPanel();
  void ShowRewards();
  void ShowNewScore();
  void GetMultiEnd();

  Text* score = nullptr;
  Text* coin = nullptr;
  Text* dollar = nullptr;
  Text* skill = nullptr;
  Node* newScore = nullptr;
};

}  // namespace plinkora::game
