#include "game/screens/redemption/deem_pop.h"

#include <algorithm>

#include "game/board/player/game_data.h"
#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/tables/game_config.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/redemption/payment_region.h"
#include "game/screens/registry/find_panel.h"
#include "game/screens/rewards/prizes.h"
#include "platform/core/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kBarSeconds = 0.5f;
constexpr int kCountSteps = 50;

int Balance() { return GameData::Instance().Dollar.Value; }
int Threshold() { return GameConfig::Instance().DeemValue; }

std::string MoneyText(int cents) { return Utils::GetNumberByTwoPlaceOfDecimal(cents, true); }

// May pass 1 when the balance is above the threshold; the bar stops at full.
float ShareOfThreshold(int cents) {
  return static_cast<float>(cents) / static_cast<float>(std::max(Threshold(), 1));
}

}  // namespace

void DeemPop::InitPanelComponents() {
  deemValue = &node().At<Text>("Select/DeemCount");
  dollarValue = &node().At<Text>("Progress/DollarValue");
  dollarBar = &node().At<Image>("Progress/bar");
  deemButton = &node().At<Button>("Cashout");
  ppButton = &node().At<Button>("Select/PPBtn");
  caButton = &node().At<Button>("Select/CABtn");
  DrawEffects = {"BG"};
  ScaleEffects = {
      {"Select", 1}, {"Progress", 2}, {"Cashout|Title", 3}, {"Close", 1, ChildAppearKind::Show}};
  PopUpBase::InitPanelComponents();
}

void DeemPop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener(*deemButton, [this] { ClickCashOut(); });
  SetEventListener(*ppButton, [this] { ClickPPBtn(); });
  SetEventListener(*caButton, [this] { ClickCABtn(); });
}

void DeemPop::Show() {
  PopUpBase::Show();
  CheckLang();
  LoggerCtr::LogEvent("deem_open");
  if (const Handle<MainPop> main = FindMainPanel()) main->SetDollarGuide(false);
  InitPanel();
}

void DeemPop::Show(const std::string& argument) {
  Show();
  ShowAddEffect(ParseNumber<int>(argument).value_or(0));
}

void DeemPop::CheckLang() {
  ApplyRegionSprites(node());
  SetText("Cashout/name", LangCtr::Instance().Message.CashOut);
}

void DeemPop::InitPanel() {
  const int balance = Balance();
  // What is offered is never below the threshold. Until the balance reaches it the figure is the
  // goal and not the balance, and its label says so.
  deemValue->SetText(CashText(std::max(balance, Threshold())));
  node().At("Select/Goal").SetActive(balance < Threshold());
  node().At("Select/GoalReached").SetActive(balance >= Threshold());
  dollarValue->SetText(MoneyText(balance) + "/" + MoneyText(Threshold()));
  barTweener_.Kill();
  dollarBar->SetFillAmount(ShareOfThreshold(balance));

  DeemType = StoredPaymentCode();
  if (DeemType.empty()) DeemType = kFirstMethod;
  // Anything but the first method's code, a damaged one included, is the second method.
  SelectMethod(DeemType == kFirstMethod);
}

void DeemPop::ClickPPBtn() { SelectMethod(true); }

void DeemPop::ClickCABtn() { SelectMethod(false); }

void DeemPop::SelectMethod(bool first) {
  DeemType = first ? kFirstMethod : kSecondMethod;
  ppButton->node().At("Gray").SetActive(!first);
  caButton->node().At("Gray").SetActive(first);
  node().At("Select/PPBG").SetActive(first);
  node().At("Select/CABG").SetActive(!first);
  StorePaymentCode(DeemType);
}

// Reaching the threshold opens the missions and nothing else: no payment is ever asked for.
void DeemPop::ClickCashOut() {
  if (GameData::Instance().IsOrganicUser || Balance() < Threshold()) {
    TipCtr::Instance().DoGameTip(LangCtr::Instance().Message.NotEnough);
    return;
  }
  HidePanel();
  UICtr::Instance().Show(DeemMissionCtr::Instance().IsShowGuide ? GamePanel::DeemMissionGuidePop
                                                                : GamePanel::DeemMissionPop);
}

void DeemPop::ShowAddEffect(int amount) {
  const int balance = Balance();
  BehaviourTools::Instance().SetNumberIncreaseEffect(*dollarValue, balance, amount,
                                                     NumberType::Short, {}, 0.f, kCountSteps);
  barTweener_ = Tween::Value(*dollarBar, ShareOfThreshold(balance),
                             ShareOfThreshold(AddAmounts(balance, amount)), kBarSeconds,
                             [bar = dollarBar](float share) { bar->SetFillAmount(share); });
}

}  // namespace plinkora::game
