#pragma once

#include "game/screens/rewards/cube_reward_kind.h"
#include "game/screens/rewards/wheel_pop_up.h"

namespace plinkora::game {

// The prize of a reward cube: claim it once, or multiply it with a video. The board waits until
// the popup has closed.
class RandomPop : public WheelPopUp {
 public:
  std::string_view PopName() const override { return "RandomPop"; }
  GamePanel PopType() const override { return GamePanel::RandomPop; }
  std::string videoPlacement() const override { return "reward_multi"; }

  using WheelPopUp::Show;
  // The prize's kind, its amount and the id of its skin, joined by "|".
  void Show(const std::string& argument) override;

  // The clip that pictures a skill prize.
  static std::string_view GetSkillName(CubeRewardKind kind);

 private:
  void InitPanelComponents() override;
  const std::vector<int>& Multiples() const override;
  void DoShowGetMultiReward() override;
  void ClickNoThanks() override;
  void DoHidePanel() override;

  void InitPanel();
  void InitReward();
  // Adds the prize, that many times over, to what the player has.
  void Pay(int multiple);
  void GetMultiEnd();

  Text* dollar = nullptr;
  Text* coin = nullptr;
  Text* skill = nullptr;
  Text* face = nullptr;
  CubeRewardKind type = CubeRewardKind::None;
  // Cents, coins, uses or pieces.
  int value = 0;
  int faceIndex = 0;
};

}  // namespace plinkora::game
