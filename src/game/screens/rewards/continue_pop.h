#pragma once

#include "game/screens/ads/ad_pop_up.h"

namespace plinkora::game {

// The revive: until its clock runs out, a video clears the bottom rows and the game goes on.
class ContinuePop : public ADPopUp {
 public:
  std::string_view PopName() const override { return "ContinuePop"; }
  GamePanel PopType() const override { return GamePanel::ContinuePop; }
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }
  std::string videoPlacement() const override { return "resurrect"; }

  using ADPopUp::Show;
  void Show() override;
  void Hide() override;

 private:
  static constexpr int kOfferSeconds = 10;

  void InitPanelComponents() override;
  void InitEventListener() override;
  void ClickADBtn() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;
  void OnVideoFailed() override;
  void ClickNoThanks() override;

  void StartClock();
  void StopClock();
  void ShowTime();
  void InvokeShowTime();
  // A tap on the clock skips a second.
  void ClickTime();
  void ShowResultPanel();

  int timeLeft = kOfferSeconds;
  Tween timeTweener;
};

}  // namespace plinkora::game
