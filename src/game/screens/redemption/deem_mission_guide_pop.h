#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// Explains, once after the missions begin, that the balance is play money and what comes next.
class DeemMissionGuidePop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "DeemMissionGuidePop"; }
  GamePanel PopType() const override { return GamePanel::DeemMissionGuidePop; }

  using PopUpBase::Show;
  void Show() override;

  void DoStartMission();

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;
};

// The explanation's text, from the three pieces of the language file.
std::string MissionGuideText(int cents, std::string_view paymentCode);

}  // namespace plinkora::game
