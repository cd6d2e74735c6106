#include "game/screens/redemption/deem_mission_pop.h"

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/redemption/payment_region.h"
#include "game/screens/registry/find_panel.h"
#include "game/screens/rewards/prizes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kCompletionScale = 10000.f;
// Below this the figure is too small to be worth showing.
constexpr float kShownCompletion = 0.8f;

// "95%", "99.5%": the shortest decimal that reads back as the same figure.
std::string PercentText(float completion) { return fmt::format("{}%", completion * 100.f); }

}  // namespace

void DeemMissionPop::InitPanelComponents() {
  progressBar = &node().At<Image>("Message/Progress/Bar");
  progressValue = &node().At<Text>("Message/Progress/Value");
  Value = &node().At<Text>("Mission/MissionValue");
  Message = &node().At<Text>("Mission/MissionMes");
  DeemCount = &node().At<Text>("Select/DeemCount");
  Finish = &node().At<Button>("Finish");
  DrawEffects = {"BG"};
  ScaleEffects = {{"Select|Mission", 2},
                  {"Message", 2},
                  {"Close", 1, ChildAppearKind::Show},
                  {"Title|Finish", 1}};
  PopUpBase::InitPanelComponents();
  // Finishing advances the chain; a hidden popup is brought up to date as well.
  DeemMissionCtr::Instance().onMissionAdvanced.Resubscribe(*this, [this] { InitPanel(); });
}

void DeemMissionPop::InitEventListener() {
  SetEventListener("Close", [this] { HidePanel(); });
  SetEventListener(*Finish, [this] { FinishMission(); });
}

void DeemMissionPop::Show() {
  PopUpBase::Show();
  CheckLang();
  InitPanel();
}

void DeemMissionPop::CheckLang() {
  ApplyRegionSprites(node());
  SetText("Finish/name", LangCtr::Instance().Message.Finish);
}

void DeemMissionPop::InitPanel() {
  const std::string code = StoredPaymentCode();
  node().At("Select/PPBG").SetActive(code == kFirstMethod);
  node().At("Select/CABG").SetActive(code == kSecondMethod);

  DeemMissionCtr& missions = DeemMissionCtr::Instance();
  const int progress = missions.GetCurrentMissionValue();
  const bool complete = missions.CheckIsMissionComplete(false);
  const SingleMission& mission = missions.CurrentMission.value();
  Value->SetText(Utils::GetMillionNumberToMB(progress, true) + "/" +
                 Utils::GetMillionNumberToMB(mission.MissionCount, true));
  Message->SetText(mission.MissionMes);

  const float completion = static_cast<float>(mission.MissionCompletion) / kCompletionScale;
  node().At("Message").SetActive(completion >= kShownCompletion);
  progressBar->SetFillAmount(completion);
  progressValue->SetText(PercentText(completion));
  SetButtonAvailable(*Finish, complete);

  const std::string balance = CashText(GameData::Instance().Dollar.Value);
  // Play money is never redeemed, so the bar's caption must not say that anything is left to claim.
  SetText("Message/title", "Pretend cash-out of <color=#4BB9F2>" + balance + "</color>");
  DeemCount->SetText(balance);

  if (const Handle<MainPop> main = FindMainPanel()) {
    main->CheckMissionBtn();
    main->HideMissionGuide();
  }
}

// The button goes deaf before the chain moves on, so a second tap cannot finish the next mission.
void DeemMissionPop::FinishMission() {
  Finish->SetInteractable(false);
  DeemMissionCtr::Instance().FinishMission();
}

}  // namespace plinkora::game
