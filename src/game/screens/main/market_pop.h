#pragma once

#include "game/board/player/skill_kind.h"
#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// Sells single uses of the skills for coins.
class MarketPop : public DialogPopUp<PopupOpenEffect::StretchIn> {
 public:
  std::string_view PopName() const override { return "MarketPop"; }
  GamePanel PopType() const override { return GamePanel::MarketPop; }

  using PopUpBase::Show;
  void Show() override;

  void BuyHammer() { Buy(SkillKind::Hammer); }
  void BuyRefresh() { Buy(SkillKind::Refresh); }
  void BuyWild() { Buy(SkillKind::Wild); }

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  void InitPanel();
  void Buy(SkillKind skill);
};

}  // namespace plinkora::game
