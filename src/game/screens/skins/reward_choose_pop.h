#pragma once

#include <vector>

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// Asks for the three themes whose skins the player will collect, once. It has no way out but
// choosing.
class RewardChoosePop : public PopUpBase {
 public:
  std::string_view PopName() const override { return "RewardChoosePop"; }
  GamePanel PopType() const override { return GamePanel::RewardChoosePop; }
  bool NeedShowMask() const override { return true; }

  using PopUpBase::Show;
  void Show() override;

  void ClickGame(int index);
  void Submit();

  // The marked theme ids, in the order they were marked.
  std::vector<int> selectGame;

 private:
  void InitEventListener() override;

  void InitPanel();
  static void SetGameSelected(const Node& button, bool selected);
  Node& ThemeButton(int index) const;
  Task<> ShowAllGame();
};

}  // namespace plinkora::game
