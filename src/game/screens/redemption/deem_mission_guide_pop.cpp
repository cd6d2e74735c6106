#include "game/screens/redemption/deem_mission_guide_pop.h"

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/redemption/payment_region.h"
#include "game/screens/registry/find_panel.h"
#include "game/screens/rewards/prizes.h"

namespace plinkora::game {

std::string MissionGuideText(int cents, std::string_view paymentCode) {
  const std::vector<std::string>& guide = LangCtr::Instance().Message.MissionGuide;
  const std::string balance = CashText(cents);
  const std::string method = PaymentMethodName(paymentCode);
  // The languages put the pieces in different orders.
  switch (LangCtr::Instance().LangState) {
    case Language::Portuguese:
    case Language::Russian:
      return guide.at(0) + "\n" + guide.at(1) + balance + "," + guide.at(2) + method + ".";
    default:
      return guide.at(0) + "\n    " + balance + guide.at(1) + method + guide.at(2);
  }
}

void DeemMissionGuidePop::InitPanelComponents() {
  DrawEffects = {"BG"};
  ScaleEffects = {{"Message", 4, ChildAppearKind::FadeInText},
                  {"KeepGoing", 1, ChildAppearKind::Show}};
  PopUpBase::InitPanelComponents();
}

void DeemMissionGuidePop::InitEventListener() {
  SetEventListener("KeepGoing", [this] { DoStartMission(); });
}

void DeemMissionGuidePop::Show() {
  PopUpBase::Show();
  SetText("KeepGoing/name", LangCtr::Instance().Message.KeepGoing);
  DeemMissionCtr::Instance().IsShowGuide = false;
  if (const Handle<MainPop> main = FindMainPanel()) main->HideMissionGuide();
  SetText("Message", MissionGuideText(GameData::Instance().Dollar.Value, StoredPaymentCode()));
}

void DeemMissionGuidePop::DoStartMission() {
  UICtr::Instance().Show(GamePanel::DeemMissionPop);
  HidePanel();
}

}  // namespace plinkora::game
