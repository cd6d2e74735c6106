/*
 * Brings the game up in stages. Awake sets up the screen facts, and Start readies language and ads
 * and then runs the routine that starts the backend client. The client's configuration event leads
 * to InitGameConfig, which loads tables and player data once. StartGame is a separate, later call
 * that begins play and sets off a tick each second. What is learnt on the way goes into Facts,
 * which lives apart from the behaviour.
 */
#include "game/board/shell/game_ctr.h"

#include <memory>
#include <string_view>

#include "ads/default_ad_playing_strategy.h"
#include "ads/tavoro_ad_playing_extensions.h"
#include "backend/plugins/apps_flyer_tavoro_extensions.h"
#include "backend/plugins/tavoro_bugly_extensions.h"
#include "backend/plugins/tavoro_one_signal_extensions.h"
#include "backend/tavoro.h"
#include "framework/runtime/core/vellix_app.h"
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/tables/io_ctr.h"
#include "game/screens/ads/iv_ctr.h"
#include "game/screens/ads/tavoro_ad_config.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/leaderboard/facebook_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/io/app_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/plugins/ad_mediation.h"
#include "platform/plugins/attribution.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace plinkora::game {
namespace {

using backend::Tavoro;

constexpr std::string_view kSeenNonOrganicKey = "isAlreadyNonorganic";
constexpr float kTickSeconds = 1.f;

std::string Setting(std::string_view member) { return AppSettings::Instance().GetString(member); }

void StartAds() {
  auto strategy =
      std::make_shared<ads::DefaultAdPlayingStrategy>(TavoroAdConfig::AdPlayingConfig());
  ads::TavoroMaxExtensions::UseMax(Tavoro::Application(), Setting("ads.sdkKey"), strategy);
  ads::TavoroAdPlayingExtensions::EnableAdPlayingEvent(Tavoro::Application());
}

void StartPlugIns(Tavoro& client) {
  AdMediation::Instance().SetVerboseLogging(false);
  backend::AppsFlyerTavoroExtensions::InitAppsFlyer(client, Setting("attribution.devKey"));
  backend::TavoroOneSignalExtensions::InitOneSignal(client, Setting("push.appId"));
  backend::TavoroBuglyExtensions::InitBugly(client, Setting("crashReports.appId"));
}

// A player who was once seen to come from a campaign stays one, or their play money would vanish.
bool DecideIsOrganic() {
  StoredSettings& store = StoredSettings::Instance();
  // The mark is only ever set here, never cleared. If one run sees a non-organic player, 1 is
  // stored; if the next run reports the same player as organic, the 1 is still read and the answer
  // stays false.
  if (!Tavoro::Application().Attribution.IsOrganic) store.SetInt(kSeenNonOrganicKey, 1);
  return store.GetInt(kSeenNonOrganicKey) != 1;
}

}  // namespace

GameCtr& GameCtr::Instance() { return *EngineOwned<Handle<GameCtr>>(); }

GameCtr::RunFacts& GameCtr::Facts() { return EngineOwned<RunFacts>(); }

void GameCtr::Awake() {
  // Stored before the calls below, so that whatever they run can already use Instance.
  EngineOwned<Handle<GameCtr>>() = this;
  Screen::Instance().SetRunInBackground(true);
  FacebookCtr::Instance().Init();
  TipCtr::Instance().InitAnnexGame();

  // Pixels divided by the canvas scale give canvas units: 1080 by 2400 at a scale of 1.5 becomes
  // 720 by 1600. The casts below drop any fraction.
  const Vec2 size = Screen::Instance().size() / node().Get<Canvas>().ScaleFactor();
  Facts().ActualWidth = static_cast<int>(size.x);
  Facts().ActualHeight = static_cast<int>(size.y);
}

void GameCtr::Start() {
  framework::VellixApp::Init();
  LangCtr::Instance().InitLanguege();
  // The ads are attached to the client before the routine below initialises it.
  StartAds();
  StartRoutine(InitTavoroLogger());
  AttributionPlugin::Instance().SetDebug(true);
}

Task<> GameCtr::InitTavoroLogger() {
  Tavoro& client = Tavoro::Application();
  StartPlugIns(client);
  // The handlers are subscribed before Init is called, so its events cannot come too early to be
  // heard.
  ConfigureClient(client);
  auto starting =
      client.Init(GameData::AppId(), Setting("backend.appKey"), IOCtr::LoadLocalTavoroConfig());
  co_await starting;
  Log::Info("Tavoro init finished.");
}

void GameCtr::ConfigureClient(Tavoro& client) {
  client.LogLevel = common::LogLevel::Error;
  client.IsSandbox = false;
  client.OnInitialSuccessed.Subscribe(*this, &OnTavoroInitialSuccessed);
  client.OnGetConfigurationSuccessed.Subscribe(
      *this, [this](const auto& config) { OnGetConfigurationSuccessed(config); });
  // The names that begin with "af_" are AppsFlyer's standard ones for a purchase and its revenue.
  backend::AppsFlyerTavoroExtensions::UseAppsFlyerLogEvent(client, common::TextList(),
                                                           {{"dvq_purchase", "af_purchase"}},
                                                           {{"dvqRevenue", "af_revenue"}});
}

void GameCtr::OnTavoroInitialSuccessed(const std::string& accountId) {
  Log::Info(accountId);
  Log::Info("-------------TavoroId :" + Tavoro::Application().AccountId());
}

void GameCtr::OnGetConfigurationSuccessed(const backend::TavoroCoreConfig& config) {
  // This stands ahead of the once-only guard in InitGameConfig, so a later configuration can still
  // ban the player. It never clears the flag: a ban holds for the rest of the run.
  if (config.IsBanned) Facts().IsBanned = true;
  Log::Info("----Get Tavoro Config Success----");
  InitGameConfig();
}

void GameCtr::InitGameConfig() {
  // The flag is set before any work, so a second call does nothing even if it comes while the
  // first is under way. It also stays set when the tables fail below, so the hand-over is not
  // tried again in this run.
  if (isGetConfig_) return;
  isGetConfig_ = true;
  // The server time comes first, so the steps after it can read TimeNow.
  InitServerDateData();
  IOCtr::InitTavoroConfig(IOCtr::ParseControlData(Tavoro::Application().ControlData()));
  // With no sound tables nothing can be played, and the loading screen says so. The stored gift
  // timers and time stamp are left as they are for a start that can play.
  if (!GameData::Instance().IsGameDataInitSuccess) return;
  ScoreCtr::Instance().Init();
  InKindCtr::Instance().Init();
  // The time away has now been taken off the gift's timers. A player who quits on the loading
  // screen must not have it taken off again.
  GameData::Instance().SetPublicTimeStamp();
}

void GameCtr::InitServerDateData() {
  // A snapshot: TimeNow does not move on by itself between calls.
  Facts().TimeNow = Utils::GetDateTimeByStamp(Tavoro::Application().RemoteUtcTimestamp());
}

void GameCtr::StartGame() {
  const bool organic = DecideIsOrganic();
  // Set before missions, screens and board are started below, so that they can read it from their
  // first moment.
  GameData::Instance().IsOrganicUser = organic;
  LoggerCtr::LogEvent(organic ? "user_oganic" : "user_not_oganic");
  SoundCtr::Instance().PlayMusic("bg");
  DeemMissionCtr::Instance().InitMission();
  UICtr::Instance().StartGame();
  NumberCtr::Instance().StartGame();
  // The first tick comes with no delay, then one follows each second, which keeps the stored time
  // stamp fresh while the game runs.
  InvokeRepeating("SaveSpinRecoverData", 0.f, kTickSeconds, &SaveSpinRecoverData);
}

void GameCtr::SaveSpinRecoverData() {
  GameData::Instance().SetPublicTimeStamp();
  InKindCtr::Instance().DoChangeInKindTime();
}

void GameCtr::SetFullTimer() {
  // Dropping the pending call makes the wait start over. With a cool-down of 30 seconds restarted
  // after 20, the flag is cleared at 50 and not at 30. The two names must match for the cancel to
  // find the call. Only the end is scheduled here; the flag is not raised.
  CancelInvoke("EnableFull");
  Invoke("EnableFull", static_cast<float>(GameConfig::Instance().InsertAdCD), &EnableFull);
}

void GameCtr::EnableFull() { IVCtr::Instance().IsFullCoolTime = false; }

// The non-organic mark goes too, so the next DecideIsOrganic depends on the attribution alone.
void GameCtr::DoTestFunc() { StoredSettings::Instance().DeleteAll(); }

}  // namespace plinkora::game
