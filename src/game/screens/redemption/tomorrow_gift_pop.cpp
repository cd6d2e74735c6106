#include "game/screens/redemption/tomorrow_gift_pop.h"

#include "backend/tavoro.h"
#include "game/board/player/game_data.h"
#include "game/board/player/stored_keys.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/tables/game_config.h"
#include "game/screens/registry/find_panel.h"
#include "game/screens/rewards/prizes.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/button.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kSetTime = "SetTime";
// The countdown ticks once a second and must not miss midnight.
constexpr int kCountdownEndSeconds = 3;
constexpr const char* kReady = "CLICK";

}  // namespace

bool TomorrowGiftPop::IsClaimable() {
  const GameData& data = GameData::Instance();
  const int armedAt = StoredSettings::Instance().GetInt(keys::kShowGiftTimes);
  return data.LoginTimes.Value - armedAt > 0 && data.IsGetDailyGift != 1;
}

void TomorrowGiftPop::InitEventListener() {
  SetEventListener("Close", [this] { DoHide(); });
  SetEventListener("Claim", [this] { DoClaim(); });
}

void TomorrowGiftPop::Show() {
  PopUpBase::Show();
  if (const Handle<MainPop> main = FindMainPanel()) main->SetDailyGiftGuide(false);
  LoggerCtr::LogEvent("second_day_open");
  InitPanel();
}

void TomorrowGiftPop::InitPanel() {
  const GameLang& message = LangCtr::Instance().Message;
  SetText("Value", CashText(GameConfig::Instance().DailyGiftValue));
  SetText("Message", message.Tomorrow);
  SetText("Claim/Name", message.Claim);

  const bool locked = !IsClaimable();
  SetButtonAvailable(node().At<Button>("Claim"), !locked);
  node().At("TimeLeft").SetActive(locked);
  node().At("Ready").SetActive(!locked);
  CancelInvoke(kSetTime);
  if (locked) InvokeRepeating(kSetTime, 0.f, 1.f, [this] { SetTime(); });
}

void TomorrowGiftPop::SetTime() {
  const DateTime now =
      Utils::GetDateTimeByStamp(backend::Tavoro::Application().RemoteUtcTimestamp());
  if (Utils::GetTimeValueToTomorror(now) < kCountdownEndSeconds) {
    CancelInvoke(kSetTime);
    SetText("TimeLeft/Value", kReady);
    return;
  }
  SetText("TimeLeft/Value", Utils::GetTimeToTomorror(now));
}

// The claim is stored, and the button locked, before the money is added: a second tap finds
// nothing to claim.
void TomorrowGiftPop::DoClaim() {
  if (!IsClaimable()) return;
  GameData& data = GameData::Instance();
  data.IsGetDailyGift = 1;
  StoredSettings::Instance().SetInt(keys::kDailyGiftClaimed, 1);
  InitPanel();
  LoggerCtr::LogEvent("second_day_claim");
  data.DoAddDollar(GameConfig::Instance().DailyGiftValue, ShowType::Increase);
  if (const Handle<MainPop> main = FindMainPanel()) main->CheckDailyGiftBtn();
  UICtr::Instance().UpdatePlayerData();
  DoHide();
}

void TomorrowGiftPop::DoHide() {
  HidePanel();
  CancelInvoke(kSetTime);
}

}  // namespace plinkora::game
