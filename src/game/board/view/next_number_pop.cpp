/*
 * Offers the preview of the next cube and unlocks it once the ad callback arrives for this popup's
 * own placement. Unlocking changes the rules, saves them if a game is running, and closes the
 * panel.
 */
#include "game/board/view/next_number_pop.h"

#include "game/board/rules/number_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "platform/ui/button.h"

namespace plinkora::game {

void NextNumberPop::InitPanelComponents() {
  ADBtn = &node().At<Button>("ADBtn");
  NoThanks = &node().At("Nothanks");
  NeedCheckAdState = false;
  DrawEffects = {"BG"};
  // The lists of effects are filled before the base class sets itself up.
  ScaleEffects = {{"Message", 1, ChildAppearKind::Show}, {"Title|ADBtn", 2, ChildAppearKind::Pop}};
  ADPopUp::InitPanelComponents();
}

void NextNumberPop::Show() {
  ADPopUp::Show();
  InitPanel();
  NoThanksEffect();
  NumberBoardPop::Registered().SetNextFinger(false);
}

void NextNumberPop::InitPanel() {
  const GameLang& texts = LangCtr::Instance().Message;
  SetText("ADBtn/Text", texts.Get);
  SetText("Nothanks/Value", texts.Nothanks);
  SetText("Message", texts.Next);
}

void NextNumberPop::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  // A callback for any other placement gets the base handling alone and unlocks nothing.
  if (placeMent != videoPlacement()) return;
  NumberCtr& rules = NumberCtr::Instance();
  // Set before the save below, so that the rules already hold the unlocked preview when they are
  // saved.
  rules.SetNextCubeShow(true);
  // Saving marks the game as running, which would bring back one that has just ended.
  if (rules.isStartShoot()) rules.SaveLocalData();
  HidePanel();
}

}  // namespace plinkora::game
