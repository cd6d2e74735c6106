#pragma once

#include "game/screens/ads/ad_pop_up.h"

namespace plinkora::game {

// The plainest offer, for trying a video out: it closes when the video has been watched.
class NormalADPop : public ADPopUp {
 public:
  std::string_view PopName() const override { return "NormalADPop"; }
  GamePanel PopType() const override { return GamePanel::NormalADPop; }
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }
  std::string videoPlacement() const override { return "test"; }

  using ADPopUp::Show;
  void Show() override;
  void InitPanel() { NoThanksEffect(); }

 private:
  void InitPanelComponents() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;
};

}  // namespace plinkora::game
