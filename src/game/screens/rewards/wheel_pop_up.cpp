/*
 * Joins a multiplier wheel to a video offer. Pressing the button stops the hand, and the video's
 * callback turns the cell under it into `aimValue` before the derived popup pays. Derived popups
 * supply the cells and must call StartWheel when they open.
 */
#include "game/screens/rewards/wheel_pop_up.h"

#include <utility>

#include "game/board/effects/multi.h"
#include "game/screens/rewards/prizes.h"
#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

constexpr int kCellUnit = 1000;
constexpr float kLingerSeconds = 0.2f;

}  // namespace

void WheelPopUp::InitPanelComponents() {
  multi = &node().At<Multi>("Multi");
  ADBtn = &node().At<Button>("Spin");
  NoThanks = &node().At("Claim");
  NeedCheckAdState = false;
  DrawEffects = {"BG"};
  ADPopUp::InitPanelComponents();
}

void WheelPopUp::StartWheel() {
  multi->Init(Multiples());
  multi->StartLoopMove();
}

// The hand stops even when no video plays, so that pressing again cannot improve the draw.
void WheelPopUp::ClickADBtn() {
  ADPopUp::ClickADBtn();
  multi->StopLoopMove();
}

void WheelPopUp::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  if (placeMent != videoPlacement()) return;
  // Whole-number division: 3000 gives 3. It must be set before the call below, which pays by it.
  aimValue = Multiples().at(static_cast<size_t>(multi->GetHandIndex())) / kCellUnit;
  DoShowGetMultiReward();
}

void WheelPopUp::CountUp(Text& display, int amount, NumberType format, Action then) const {
  // An amount of 200 at a multiple of 3 has 400 left to gain.
  const int gain = MultiplyAmount(amount, aimValue) - amount;
  BehaviourTools::Instance().SetNumberIncreaseEffect(display, amount, gain, format, std::move(then),
                                                     kLingerSeconds);
}

}  // namespace plinkora::game
