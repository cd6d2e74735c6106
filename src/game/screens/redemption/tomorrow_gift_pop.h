#pragma once

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// A one-time gift of play money on a login day after the balance first reached a threshold. Until
// then it counts down to the backend's next midnight.
class TomorrowGiftPop : public PopUpBase {
 public:
  std::string_view PopName() const override { return "TomorrowGiftPop"; }
  GamePanel PopType() const override { return GamePanel::TomorrowGiftPop; }
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }

  using PopUpBase::Show;
  void Show() override;

  // Whether the gift may be claimed now.
  static bool IsClaimable();

  void InitPanel();
  void DoClaim();
  void DoHide();
  void SetTime();

 private:
  void InitEventListener() override;
};

}  // namespace plinkora::game
