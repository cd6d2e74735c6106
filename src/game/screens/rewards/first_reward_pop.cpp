/*
 * Pays play money when the player's record cube has risen, and pictures that cube beside the
 * amounts. Show reads the number of new levels from its argument, gets the sum from RewardCtr and
 * draws it both plain and doubled. PayAndClose is the common end: it receives the plain sum from
 * the claim button or the doubled one after this popup's video. Once closed, the popup lets the
 * reward queue go on.
 */
#include "game/screens/rewards/first_reward_pop.h"

#include "game/board/player/game_data.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/view/number.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/rewards/prizes.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/core/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr int kVideoMultiple = 2;

}  // namespace

void FirstRewardPop::InitPanelComponents() {
  doubleValue = &node().At<Text>("ADBtn/Value");
  dollarValue = &node().At<Text>("Claim/Value");
  cube = &node().At<Number>("Cube");
  ADBtn = &node().At<Button>("ADBtn");
  NoThanks = &node().At("Claim");
  NeedCheckAdState = false;
  ScaleEffects = {{"BG|Cube", 1}, {"Title|ADBtn", 2}};
  ADPopUp::InitPanelComponents();
}

void FirstRewardPop::Show(const std::string& argument) {
  ADPopUp::Show();
  data = RecordCube();
  // An argument that is not a number counts as 0 levels.
  const int newLevels = ParseNumber<int>(argument).value_or(0);
  rewardValue = RewardCtr::Instance().FirstRewardDollarValue(newLevels);
  InitPanel();
  NoThanksEffect();
  SoundCtr::Instance().PlaySound("first");
}

void FirstRewardPop::InitPanel() {
  // Drawing a cube restores its scale, but this one is yet to pop in.
  const Vec2 scale = cube->node().localScale();
  cube->UpdateCube(data);
  cube->node().SetLocalScale(scale);
  dollarValue->SetText(CashText(rewardValue));
  // The label and the video payment use the same calculation, so they agree even at the upper
  // limit: 150 cents is shown and paid as 300.
  doubleValue->SetText(CashText(MultiplyAmount(rewardValue, kVideoMultiple)));
}

void FirstRewardPop::ClickADCallBack(const std::string& adUnit, const std::string& placeMent) {
  ADPopUp::ClickADCallBack(adUnit, placeMent);
  if (placeMent == videoPlacement()) PayAndClose(MultiplyAmount(rewardValue, kVideoMultiple));
}

void FirstRewardPop::ClickNoThanks() {
  IVCtr::Instance().CheckFullADByCloseAD();
  PayAndClose(rewardValue);
}

// The separate tally keeps this money from counting toward the cap on cash rewards.
void FirstRewardPop::PayAndClose(int cents) {
  GameData& player = GameData::Instance();
  player.FirstRewardDollar.AddValue(cents, ShowType::Nil);
  player.DoAddDollar(cents, ShowType::Update);
  HidePanel();
}

void FirstRewardPop::DoHidePanel() {
  // The queue may ask for this same popup next, and UICtr ignores a request for one that is still
  // active, so the base class closes it first.
  ADPopUp::DoHidePanel();
  ResumeRewardQueue();
}

}  // namespace plinkora::game
