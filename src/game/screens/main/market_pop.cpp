#include "game/screens/main/market_pop.h"

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/prizes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

int PriceOf(SkillKind skill) {
  const GameConfig& config = GameConfig::Instance();
  if (skill == SkillKind::Wild) return config.WildCost;
  return skill == SkillKind::Refresh ? config.RefreshCost : config.HammerCost;
}

}  // namespace

void MarketPop::InitPanelComponents() {
  DrawEffects = {"BG"};
  ScaleEffects = {{"Refresh", 1, ChildAppearKind::Show},
                  {"Hammer|Wild", 1, ChildAppearKind::Show},
                  {"Title|Coin", 2},
                  {"Close", 1, ChildAppearKind::Show}};
  PopUpBase::InitPanelComponents();
}

void MarketPop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener("Hammer/Buy", [this] { BuyHammer(); });
  SetEventListener("Refresh/Buy", [this] { BuyRefresh(); });
  SetEventListener("Wild/Buy", [this] { BuyWild(); });
}

void MarketPop::Show() {
  PopUpBase::Show();
  InitPanel();
}

void MarketPop::InitPanel() {
  const int coins = GameData::Instance().Coin.Value;
  SetText("Coin/Value", Utils::GetNumberByThousand(coins));
  for (const SkillKind skill : kSkillKinds) {
    const Node& offer = node().At(SkillNodeName(skill));
    offer.At<Text>("Value").SetText(Utils::GetNumberToKMB(PriceOf(skill)));
    SetButtonAvailable(offer.At<Button>("Buy"), coins >= PriceOf(skill));
  }
}

// Both writes fall in one frame, so they are stored together or not at all.
void MarketPop::Buy(SkillKind skill) {
  if (!GameData::Instance().Coin.SubValue(PriceOf(skill), ShowType::Nil)) {
    TipCtr::Instance().DoGameTip(LangCtr::Instance().Message.CoinNotEnough);
    return;
  }
  PaySkill(skill, 1);
  UICtr::Instance().UpdatePlayerData();
  InitPanel();
}

}  // namespace plinkora::game
