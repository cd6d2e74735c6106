#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The current mission: what to do, how far the player has come, and a finish button that wakes only
// when the mission is complete. The last mission never is.
class DeemMissionPop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "DeemMissionPop"; }
  GamePanel PopType() const override { return GamePanel::DeemMissionPop; }

  using PopUpBase::Show;
  void Show() override;

  void InitPanel();
  void FinishMission();

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void CheckLang();

  Image* progressBar = nullptr;
  Text* progressValue = nullptr;
  Text* Value = nullptr;
  Text* Message = nullptr;
  Text* DeemCount = nullptr;
  Button* Finish = nullptr;
};

}  // namespace plinkora::game
