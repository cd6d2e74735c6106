#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// The rules, the sound switch and the choice between two speeds. Changes take effect at once.
class RulePop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "RulePop"; }
  GamePanel PopType() const override { return GamePanel::RulePop; }

  using PopUpBase::Show;
  void Show() override;

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void SetSettingMessage();
  void ShowMusicState();
  void MusicObjectOnClick();
  void ClickSpeed(int index);

  Node* MusicObject = nullptr;
  // 1 is muted.
  int musicState = 0;
  // 1 is double speed.
  int speed = 0;
};

}  // namespace plinkora::game
