#include "game/screens/main/main_pop.h"

#include "backend/tavoro.h"
#include "backend/transport/http_utility.h"
#include "game/board/effects/bollon.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/leaderboard/ranking_url.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/prizes.h"
#include "platform/animation/clip_player.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kCoinShineSeconds = 5.f;
constexpr float kDollarShineSeconds = 6.5f;
// The record button makes room for the mission button.
constexpr Vec2 kRecordAlone{306.f, -155.f};
constexpr Vec2 kRecordBesideMission{206.f, -155.f};
constexpr std::string_view kGiftCountdown = "ShowGiftBtnTime";
// The countdown ticks once a second and must not miss midnight.
constexpr int kGiftCountdownEndSeconds = 2;
constexpr const char* kGiftReady = "CLICK";

// A renaming is answered with the ranking, which this screen has no use for.
struct UnreadRow {
  static void MapJson(auto& /*self*/, auto& /*member*/) {}
};

bool IsOrganic() { return GameData::Instance().IsOrganicUser; }
bool MissionsStarted() { return DeemMissionCtr::Instance().IsStartMission == 1; }

void Open(GamePanel id) { UICtr::Instance().Show(id); }

void OpenUnlessOrganic(GamePanel id) {
  if (!IsOrganic()) Open(id);
}

// For a button that organic players must never see.
void SetGuide(Node* button, bool state) {
  if (!button) return;
  if (IsOrganic()) button->SetActive(false);
  button->At("finger").SetActive(state && !IsOrganic());
}

}  // namespace

void MainPop::InitPanelComponents() {
  topbar = &node().At("TopBar");
  bottomBar = &node().At("BottomBar");
  guideMask = &node().At("Mask");
  skillMask = &node().At("SkillMask");
  coinBall = &node().At<Bollon>("Balloon");
  dollarEffect = &node().At("DollarEffect");
  dollarBtn = &topbar->At("Dollar");
  name = &topbar->At("Name");
  reName = &topbar->At("ReName");
  coin = &topbar->At<Text>("Coin/Value");
  dollar = &topbar->At<Text>("Dollar/Value");
  missionBtn = &topbar->At("Mission");
  rankBtn = &topbar->At("RankBtn");
  faceBtn = topbar->Find("Face");
  giftBtn = topbar->Find("DailyGift");
  inKindBtn = topbar->Find("InKind");
  coinEffectHome_ = topbar->At("Coin/Effect").localPosition();
  PopUpBase::InitPanelComponents();
}

void MainPop::InitEventListener() {
  const std::pair<Node*, Action> bindings[] = {
      {&topbar->At("Setting"), ShowSettingPanel},
      {&topbar->At("Record"), ShowRecordPanel},
      {&topbar->At("Coin/BG"), OnClickCoin},
      {&dollarBtn->At("BG"), OnClickDollar},
      {giftBtn, ShowDailyGiftPanel},
      {faceBtn, ShowFacePanel},
      {missionBtn, ShowMissionPanel},
      {rankBtn, ShowRankPanel},
      {&topbar->At("Icon"), ShowRankPanel},
      {inKindBtn, ShowInKindPanel},
      {&name->At("Value"), [this] { OnClickChangeName(); }},
      {&name->At("Value/Change"), [this] { OnClickChangeName(); }},
      {&reName->At("Confirm"), [this] { ChangeNameEnd(); }},
  };
  for (const auto& [control, handler] : bindings) {
    if (control) SetEventListener(control->Get<Button>(), handler);
  }
}

void MainPop::ShowOrganic() {
  if (!IsOrganic()) return;
  for (Node* control : {giftBtn, dollarBtn, faceBtn}) {
    if (control) control->SetActive(false);
  }
}

void MainPop::InitMainPanel() {
  CheckLang();
  CheckMissionBtn();
  CheckDailyGiftBtn();
  CheckFaceBtn();
  CheckInKindBtn();
  CheckInKindGuide();
  GameData::Instance().CheckDailyGift();
  UpdatePlayerData();
  UpdateUserName();
  topbar->At("Coin/Effect").SetActive(false);
  InvokeRepeating("ShowCoinShine", 0.f, kCoinShineSeconds, [this] { ShowCoinShine(); });
  InvokeRepeating("ShowDollarShine", 0.f, kDollarShineSeconds, [this] { ShowDollarShine(); });
}

void MainPop::UpdatePlayerData() {
  const GameData& data = GameData::Instance();
  coin->SetText(Utils::GetMillionNumberToMB(data.Coin.Value));
  dollar->SetText(CashText(data.Dollar.Value));
}

void MainPop::UpdateUserName() { name->At<Text>("Value").SetText(GameData::Instance().UserName); }

void MainPop::UpdateTestValue() {
  const GameData& data = GameData::Instance();
  SetText("Text", std::to_string(data.ShootTimes.Value));
  SetText("Text_2", std::to_string(data.GetDollarTimes.Value));
}

void MainPop::ShowSettingPanel() { Open(GamePanel::RulePop); }

void MainPop::ShowRecordPanel() { Open(GamePanel::RecordPop); }

void MainPop::ShowRankPanel() { Open(GamePanel::LeaderBoardPop); }

void MainPop::OnClickCoin() { Open(GamePanel::MarketPop); }

void MainPop::OnClickDollar() {
  const bool onMissions = MissionsStarted() && !DeemMissionCtr::Instance().IsShowGuide;
  OpenUnlessOrganic(onMissions ? GamePanel::DeemMissionPop : GamePanel::DeemPop);
}

void MainPop::ShowDailyGiftPanel() { OpenUnlessOrganic(GamePanel::TomorrowGiftPop); }

void MainPop::ShowMissionPanel() { OpenUnlessOrganic(GamePanel::DeemMissionPop); }

void MainPop::ShowFacePanel() {
  const bool chosen = !GameData::Instance().SelectGames.empty();
  OpenUnlessOrganic(chosen ? GamePanel::SkinPop : GamePanel::RewardChoosePop);
}

void MainPop::ShowInKindPanel() {
  const InKindCtr& gift = InKindCtr::Instance();
  switch (gift.InkindState) {
    case InKindState::Choosing:
      OpenUnlessOrganic(GamePanel::InKindChoosePop);
      break;
    case InKindState::Waiting:
      OpenUnlessOrganic(gift.ChooseWaitTime > 0 ? GamePanel::InKindPop
                                                : GamePanel::AddressInputPop);
      break;
    case InKindState::Delivering:
      OpenUnlessOrganic(GamePanel::InKindPop);
      break;
  }
}

void MainPop::OnClickChangeName() {
  name->SetActive(false);
  reName->SetActive(true);
  InputField& field = reName->At<InputField>("Field");
  field.SetText(GameData::Instance().UserName);
  field.Focus();
  field.MoveCaretToEnd();
}

void MainPop::ChangeNameEnd() {
  const std::string typed = reName->At<InputField>("Field").text();
  reName->SetActive(false);
  name->SetActive(true);
  if (typed.empty()) return;
  GameData::Instance().SetUserName(typed);
  UpdateUserName();
  requests_.Start(backend::HttpUtility::Get<std::vector<UnreadRow>>(RenameUrl(typed)));
  LoggerCtr::LogEvent("change_nickname");
}

void MainPop::CheckLang() {
  ClipPlayer& icon = missionBtn->At<ClipPlayer>("MissionBtn");
  const LangCtr& language = LangCtr::Instance();
  if (language.LangState > Language::English) {
    icon.SetSkin(language.GetMissionBtnSkinName());
    icon.Reset();
  }
  icon.Play(0, "animation", true);
}

void MainPop::CheckMissionBtn() {
  const bool shown = MissionsStarted() && !IsOrganic();
  missionBtn->SetActive(shown);
  topbar->At("Record").SetLocalPosition(shown ? kRecordBesideMission : kRecordAlone);
}

void MainPop::CheckFaceBtn() {
  if (!faceBtn) return;
  faceBtn->SetActive(!IsOrganic());
  const GameData& data = GameData::Instance();
  if (data.isShowFace == 1 && data.SelectGames.empty()) SetFaceGuide(true);
}

void MainPop::CheckDailyGiftBtn() {
  if (!giftBtn) return;
  if (IsOrganic()) {
    giftBtn->SetActive(false);
    return;
  }
  if (inKindBtn && InKindCtr::Instance().IsInKindOpen == 0) {
    giftBtn->SetLocalPosition(inKindBtn->localPosition());
  }
  const GameData& data = GameData::Instance();
  const bool taken = data.IsGetDailyGift != 0;
  giftBtn->SetActive(!taken && data.Dollar.Value >= GameConfig::Instance().DailyGiftStartValue);

  CancelInvoke(kGiftCountdown);
  const bool armedThisLogin =
      StoredSettings::Instance().GetInt(keys::kShowGiftTimes) == data.LoginTimes.Value;
  if (!armedThisLogin || taken || canGetDailyGift) {
    giftBtn->At<Text>("Time/Value").SetText(kGiftReady);
  } else {
    InvokeRepeating(kGiftCountdown, 0.f, 1.f, [this] { ShowGiftBtnTime(); });
  }
}

void MainPop::ShowGiftBtnTime() {
  const DateTime now =
      Utils::GetDateTimeByStamp(backend::Tavoro::Application().RemoteUtcTimestamp());
  Text& label = giftBtn->At<Text>("Time/Value");
  if (Utils::GetTimeValueToTomorror(now) > kGiftCountdownEndSeconds) {
    label.SetText(Utils::GetTimeToTomorror(now));
    return;
  }
  canGetDailyGift = true;
  CancelInvoke(kGiftCountdown);
  label.SetText(kGiftReady);
}

void MainPop::CheckInKindBtn() {
  if (!inKindBtn) return;
  inKindBtn->SetActive(!IsOrganic() && LangCtr::Instance().LangState == Language::English &&
                       InKindCtr::Instance().IsInKindOpen == 1);
  CheckInKindBtnTime();
}

void MainPop::CheckInKindBtnTime() {
  if (!inKindBtn) return;
  const InKindCtr& gift = InKindCtr::Instance();
  inKindBtn->At("Time").SetActive(gift.InkindState > InKindState::Choosing);
  const int seconds =
      gift.InkindState == InKindState::Waiting ? gift.ChooseWaitTime : gift.CurrentStepTime;
  inKindBtn->At<Text>("Time/Value").SetText(Utils::GetTimeBySeconds(seconds));
}

void MainPop::CheckInKindGuide() { SetInKindGuide(InKindCtr::Instance().CheckShowGuide()); }

void MainPop::ShowMissionGuide() {
  if (IsOrganic() || !MissionsStarted()) return;
  CheckMissionBtn();
  missionBtn->At("finger").SetActive(true);
}

void MainPop::HideMissionGuide() { missionBtn->At("finger").SetActive(false); }

void MainPop::SetFaceGuide(bool state) { SetGuide(faceBtn, state); }

void MainPop::SetDailyGiftGuide(bool state) { SetGuide(giftBtn, state); }

void MainPop::SetInKindGuide(bool state) { SetGuide(inKindBtn, state); }

void MainPop::SetDollarGuide(bool state) {
  if (!IsOrganic()) dollarBtn->At("finger").SetActive(state);
}

void MainPop::SetSkillMaskState(bool state) {
  skillMask->SetActive(state);
  for (Node* button : {inKindBtn, giftBtn}) {
    if (button) button->Get<Canvas>().SetOverrideSorting(!state);
  }
}

// The hands hang below their buttons, further than the skill bar reaches, and would poke out under
// its edge while the skill acts. Only their drawing stops: whether each is due stays as it was.
void MainPop::CoverRowGuides(bool covered) {
  for (Node* button : {faceBtn, giftBtn, inKindBtn, missionBtn}) {
    if (button) button->At<ClipPlayer>("finger").SetEnabled(!covered);
  }
}

}  // namespace plinkora::game
