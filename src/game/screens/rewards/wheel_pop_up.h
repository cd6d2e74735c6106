#pragma once

#include <vector>

#include "game/board/shell/behaviour_tools.h"
#include "game/screens/ads/ad_pop_up.h"

namespace plinkora::game {

class Multi;

// An offer with the multiplier wheel: "Claim" takes the prize as it is, and "Spin" stops the hand
// and plays a video that multiplies the prize by the cell under it.
class WheelPopUp : public DialogPopUp<PopupOpenEffect::StretchIn, ADPopUp> {
 public:
 protected:
  void InitPanelComponents() override;
  void ClickADBtn() override;
  void ClickADCallBack(const std::string& adUnit, const std::string& placeMent) override;

  // The wheel's cells, as multiples times 1000.
  virtual const std::vector<int>& Multiples() const = 0;
  // Pays the prize `aimValue` times over.
  virtual void DoShowGetMultiReward() = 0;

  void StartWheel();
  // Counts a display up from `amount` to its multiple, and calls `then` a moment later.
  void CountUp(Text& display, int amount, NumberType format, Action then = {}) const;

  Multi* multi = nullptr;
  // The multiple won.
  int aimValue = 0;
};

}  // namespace plinkora::game
