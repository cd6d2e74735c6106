#pragma once

#include <string>
#include <string_view>

#include "game/screens/ads/ad_pop_up.h"

namespace plinkora::game {

// Offers to show the next cube for the rest of the game, in return for a video.
class NextNumberPop : public DialogPopUp<PopupOpenEffect::StretchIn, ADPopUp> {
 public:
  std::string_view PopName() const override { return "NextNumberPop"; }
  GamePanel PopType() const override { return GamePanel::NextNumberPop; }
  std::string videoPlacement() const override { return "foresee"; }

  using ADPopUp::Show;
  void Show() override;

 private:
  void InitPanelComponents() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;
  void InitPanel();
};

}  // namespace plinkora::game
