#pragma once

#include "game/board/player/skill_kind.h"
#include "game/screens/ads/ad_pop_up.h"

namespace plinkora::game {

// Offers more uses of a skill that has run out, for a video.
class UtilsPop : public DialogPopUp<PopupOpenEffect::StretchIn, ADPopUp> {
 public:
  std::string_view PopName() const override { return "UtilsPop"; }
  GamePanel PopType() const override { return GamePanel::UtilsPop; }
  std::string videoPlacement() const override { return "skill"; }

  using ADPopUp::Show;
  // The number of the skill.
  void Show(const std::string& argument) override;

 private:
  void InitPanelComponents() override;
  void OnUpdate() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;

  void InitPanel();
  void GetSkill();

  SkillKind skillIndex = SkillKind::Wild;
  Node* light = nullptr;
};

}  // namespace plinkora::game
