/*
 * Loads the player's saved state at start-up and writes later changes to balances, name, themes
 * and skins back to the settings store. InitGameData settles who the player is, then the date,
 * then the balances, since the later steps read what the earlier ones found. Tables of member
 * pointers tie balances, counters and skills to their keys or limits, so that loading, resetting
 * and the skill calls share them. Thresholds crossed by the dollar balance start missions and arm
 * the next-day gift, which a later login then releases.
 */
#include "game/board/player/game_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/board/player/game_data_dev.h"
#include "game/board/player/stored_keys.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/shell/utils.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/registry/find_panel.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/io/app_settings.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

constexpr std::string_view kUserIdKey = "userId";
constexpr std::string_view kInstallDateKey = "InstallDate";
constexpr std::string_view kLastLoginDateKey = "lastLoginDate";
constexpr std::string_view kLastLoginYearKey = "lastLoginYear";
constexpr std::string_view kShowFaceKey = "2048_face_show";
constexpr std::string_view kSelectGamesKey = "2048_select_game";
constexpr std::string_view kTimeStampKey = "2048_publicTimeStamp";

constexpr std::string_view kRankingListPath = "account/appDataLeaderboard";
constexpr std::string_view kGuestName = "Guest";
constexpr int kLongestYearDays = 366;
// A login count that nobody reaches, so that the next-day gift stays closed.
constexpr int kGiftNotArmed = 9999;
constexpr int kDefaultBalloonSeconds = 60;
constexpr int kLoadedLoadingSpeed = 2;
constexpr int kIdSaltLimit = 10000;
constexpr size_t kChosenThemes = 3;

struct StoredBalance {
  LocalAssets GameData::*member;
  std::string_view key;
  bool upload = false;
};

// ResetPlayerData and DoGetLocalPlayerData both walk this table, so a balance left out of it would
// be neither reset nor loaded. Entries without a third value are not uploaded.
constexpr StoredBalance kBalances[] = {
    {&GameData::Coin, keys::kCoin, true},
    {&GameData::Dollar, keys::kDollar, true},
    {&GameData::FirstRewardDollar, "firstRewardDollar"},
    {&GameData::Wild, "wildSkill"},
    {&GameData::Refresh, "refreshSkill"},
    {&GameData::Hammer, "hammerSkill"},
    {&GameData::CoinCost, "coinCost"},
};

constexpr std::pair<LocalCounter GameData::*, std::string_view> kCounters[] = {
    {&GameData::AdPlayTimes, "adPlayTimes"},
    {&GameData::LoginTimes, "loginTimes"},
    {&GameData::ComposeTimes, "composeTimes"},
    {&GameData::ComposeTimes_2048, "composeTimes_2048"},
    {&GameData::SkillUseTimes, "skillUseTimes"},
    {&GameData::ReviveTimes, "ReviveTimes"},
    {&GameData::GetDollarTimes, "getDollarTimes"},
    {&GameData::GetRandomTimes, "getRandomTimes"},
    {&GameData::ShootTimes, "shootTimes"},
};

struct Skill {
  SkillKind kind;
  LocalAssets GameData::*charges;
  int GameData::*coolDown;
  int GameConfig::*fullCoolDown;
};

constexpr std::array kSkills{
    Skill{SkillKind::Wild, &GameData::Wild, &GameData::WildSkillLimit, &GameConfig::WildLimitBase},
    Skill{SkillKind::Refresh, &GameData::Refresh, &GameData::RefreshSkillLimit,
          &GameConfig::RefreshLimitBase},
    Skill{SkillKind::Hammer, &GameData::Hammer, &GameData::HammerSkillLimit,
          &GameConfig::HammerLimitBase},
};

// Null for a kind outside the table; the callers turn that into false, 0 or no change.
const Skill* FindSkill(SkillKind kind) {
  const auto found = std::ranges::find(kSkills, kind, &Skill::kind);
  return found == kSkills.end() ? nullptr : &*found;
}

int LoadFlag(std::string_view key) { return StoredSettings::Instance().GetInt(key) == 0 ? 0 : 1; }

// 0 when none is stored.
int LoadDayOfYear(std::string_view key) {
  // LoadStoredAmount already turns a negative into 0, so the result lies between 0 and 366.
  const int day = LoadStoredAmount(key);
  return day <= kLongestYearDays ? day : 0;
}

// Older saves hold only the day. One that lies ahead of today must be from the year before.
int LoadLastLoginYear(const LocalDateData& date) {
  const int stored = LoadStoredAmount(kLastLoginYearKey);
  if (stored != 0) return stored;
  return date.LastLoginDate > date.DateToday ? date.Year - 1 : date.Year;
}

// Anything but three different themes counts as no choice, so that the player is asked again.
std::vector<int> LoadSelectGames() {
  const auto stored = TryParseJson(StoredSettings::Instance().GetString(kSelectGamesKey));
  if (!stored || !stored->is_array() || stored->size() != kChosenThemes) return {};
  std::vector<int> themes;
  themes.reserve(kThemeCount);
  for (int index = 0; index < kThemeCount; ++index) themes.push_back(ThemeId(index));

  std::vector<int> chosen;
  for (const Json& entry : *stored) {
    const auto theme = std::ranges::find_if(themes, [&entry](int id) { return entry == id; });
    if (theme == themes.end()) return {};
    chosen.push_back(*theme);
    // A matched theme leaves the pool, so a repeated id finds no match the second time and the
    // whole choice is dropped.
    themes.erase(theme);
  }
  return chosen;
}

}  // namespace

GameData& GameData::Instance() { return EngineOwned<GameData>(); }

std::string GameData::AppId() { return AppSettings::Instance().GetString("backend.appId"); }

// The configured address must end in a slash, as the path is appended without one.
std::string GameData::RankingListUrl() {
  return AppSettings::Instance().GetString("backend.url") + std::string(kRankingListPath);
}

std::string GameData::RankingListUrl_Dev() {
  return AppSettings::Instance().GetString("backend.sandboxUrl") + std::string(kRankingListPath);
}

void GameData::InitGameData() {
  GameDataDev::Instance().OnGameDataInit();
  const std::string stamp = StoredSettings::Instance().GetString(kTimeStampKey);
  LastPublicTimeStamp = std::max<int64_t>(ParseNumber<int64_t>(stamp).value_or(0), 0);
  // CheckIsNewPlayer may store the install date that CheckDate loads, and GetPlayerData branches
  // on IsNewPlayer and IsNewDay, so these three calls must keep this order.
  CheckIsNewPlayer();
  CheckDate();
  GetPlayerData();
  IsGameDataInitSuccess = true;
  LoadingSpeed = kLoadedLoadingSpeed;
  GameDataDev::Instance().AfterGameDataInit();
}

void GameData::CheckIsNewPlayer() {
  const StoredSettings& store = StoredSettings::Instance();
  UserId = store.GetString(kUserIdKey);
  Log::Info("getUserId:" + UserId);
  // An id that is unreadable or lost is replaced; starting afresh would wipe the balances. Every
  // player that this game made has an install date.
  IsNewPlayer = UserId.empty() && !store.HasKey(kUserIdKey) && !store.HasKey(kInstallDateKey);
  if (UserId.empty() && !IsNewPlayer)
    Log::Warning("the player's id was unreadable; a new one is made");
  if (UserId.empty()) GetNewUserID();
  GameDataDev::Instance().CheckIsNewPlayer();
}

void GameData::GetNewUserID() {
  UserId = GetRandomHash();
  StoredSettings::Instance().SetString(kUserIdKey, UserId);
  // A player whose id was lost is not new, so a stored install date is left as it is.
  if (IsNewPlayer) StoredSettings::Instance().SetInt(kInstallDateKey, Utils::GetDateToday());
  Log::Info(UserId);
}

std::string GameData::GetRandomHash() {
  const int salt = Random::Instance().Range(1, kIdSaltLimit);
  return Utils::GetMD5Hash(std::to_string(Utils::NowStamp() + salt));
}

void GameData::CheckDate() {
  DateData = {.InstallDate = LoadDayOfYear(kInstallDateKey),
              .LastLoginDate = LoadDayOfYear(kLastLoginDateKey),
              .Year = Utils::YearOf(GameCtr::TimeNow()),
              .DateToday = Utils::DayOfYear(GameCtr::TimeNow())};
  const std::pair lastLogin{LoadLastLoginYear(DateData), DateData.LastLoginDate};
  const std::pair today{DateData.Year, DateData.DateToday};
  // Pairs compare by year first, so {2023, 365} lies before {2024, 1}. A clock set back gives no
  // new day. Without a stored login the day is 0, which lies before today and makes this a new
  // day.
  DateData.IsNewDay = DateData.InstallDate == 0 || lastLogin < today;
  if (DateData.InstallDate == 0) DateData.InstallDate = DateData.DateToday;
  DateData.LastLoginDate = DateData.DateToday;

  GameDataDev::Instance().CheckIsNewDay();
  // Stored only after IsNewDay is worked out, since these keys held the login it was compared
  // with.
  StoredSettings::Instance().SetInt(kLastLoginDateKey, DateData.DateToday);
  StoredSettings::Instance().SetInt(kLastLoginYearKey, DateData.Year);
}

void GameData::GetPlayerData() {
  if (IsNewPlayer) {
    ResetPlayerData();
    return;
  }
  DoGetLocalPlayerData();
  if (DateData.IsNewDay) {
    // A new day refills the rewarded videos; another run on the same day takes up the stored
    // remainder.
    RefillAdTimes();
  } else {
    TotalAdTimesLeft = LoadStoredAmount(keys::kAdTimesLeft);
  }
}

void GameData::ResetPlayerData() {
  // Building an asset or a counter also stores its value, so these loops overwrite what the keys
  // held.
  for (const auto& [member, key, upload] : kBalances) this->*member = LocalAssets(key, 0, upload);
  for (const auto& [member, key] : kCounters) this->*member = LocalCounter(key, false);
  RefillAdTimes();
  SetUserName(std::string(kGuestName));
  IsGetDailyGift = 0;
  isShowFace = 0;

  StoredSettings& store = StoredSettings::Instance();
  store.SetInt(keys::kDailyGiftClaimed, IsGetDailyGift);
  store.SetInt(kShowFaceKey, isShowFace);
  store.SetInt(keys::kShowGiftTimes, kGiftNotArmed);
}

void GameData::DoGetLocalPlayerData() {
  UserName = StoredSettings::Instance().GetString(keys::kUserName, kGuestName);
  for (const auto& [member, key, upload] : kBalances) (this->*member).GetValue(key, upload);
  for (const auto& [member, key] : kCounters) (this->*member).GetValue(key, false);
  // Counts days with a login rather than launches. It has to follow the counter loop, which would
  // otherwise replace the new count with the stored one.
  if (DateData.IsNewDay) LoginTimes.AddValue();
  IsGetDailyGift = LoadFlag(keys::kDailyGiftClaimed);
  isShowFace = LoadFlag(kShowFaceKey);
  SelectGames = LoadSelectGames();
}

void GameData::RefillAdTimes() {
  TotalAdTimesLeft = GameConfig::Instance().AdLimit;
  StoredSettings::Instance().SetInt(keys::kAdTimesLeft, TotalAdTimesLeft);
}

void GameData::DoAddCoin(int value, ShowType showType) { Coin.AddValue(value, showType); }

void GameData::DoAddDollar(int value, ShowType showType) {
  if (IsOrganicUser) return;
  const int before = Dollar.Value;
  // The sum uses the same clamp as AddValue, but before the balance changes. For a threshold of
  // 500, going from 450 to 550 crosses it, and going from 500 to 600 does not.
  const auto crosses = [before, after = AddAmounts(before, value)](int threshold) {
    return before < threshold && after >= threshold;
  };
  const bool startsMissions = crosses(GameConfig::Instance().DeemValue);
  const bool armsGift = crosses(GameConfig::Instance().DailyGiftStartValue);
  const Handle<MainPop> main = FindMainPanel();

  if (startsMissions) DeemMissionCtr::Instance().StartMission();
  // The guide also shows when the balance was still 0 and the change is not negative.
  if (main && (startsMissions || (before == 0 && value >= 0))) main->SetDollarGuide(true);
  Dollar.AddValue(value, showType);
  if (!armsGift) return;

  // The gift waits for a later login day: armed at a count of 4, it is not due while the count is
  // 4, but can be at 5.
  StoredSettings::Instance().SetInt(keys::kShowGiftTimes, LoginTimes.Value);
  if (main) {
    main->CheckDailyGiftBtn();
    main->SetDailyGiftGuide(true);
  }
}

bool GameData::DoUseSkill(SkillKind skill) {
  const Skill* found = FindSkill(skill);
  // SubValue refuses when no charge is left, and the answer is then false. The cool-down is not
  // looked at here; CheckCanLockSkill reports it.
  return found != nullptr && (this->*found->charges).SubValue(1, ShowType::Nil);
}

bool GameData::CheckCanUseSkill(SkillKind skill) const { return SkillCharges(skill) > 0; }

int GameData::SkillCharges(SkillKind skill) const {
  const Skill* found = FindSkill(skill);
  return found != nullptr ? (this->*found->charges).Value : 0;
}

int GameData::CheckCanLockSkill(SkillKind skill) const {
  const Skill* found = FindSkill(skill);
  return found != nullptr ? this->*found->coolDown : 0;
}

void GameData::DoAddSkill(SkillKind skill, int value) {
  if (const Skill* found = FindSkill(skill)) (this->*found->charges).AddValue(value, ShowType::Nil);
}

void GameData::ChangeSkillLimit() {
  for (const Skill& skill : kSkills) {
    if (this->*skill.coolDown > 0) --(this->*skill.coolDown);
  }
}

void GameData::InitSkilllimit(SkillKind skill) { InitSkilllimit(static_cast<int>(skill)); }

void GameData::InitSkilllimit(int index) {
  for (const Skill& skill : kSkills) {
    // The index is the number of the SkillKind, not a place in kSkills. One that is not negative
    // and matches no kind changes nothing.
    if (index < 0 || index == static_cast<int>(skill.kind)) {
      this->*skill.coolDown = GameConfig::Instance().*skill.fullCoolDown;
    }
  }
}

void GameData::SetOriginalPlaerSkillLimit() {
  for (const Skill& skill : kSkills) this->*skill.coolDown = 0;
}

void GameData::DoAddFaceData(int index, int value) {
  const auto found = GameFaceData.find(index);
  // An unknown id returns before the flag below, so it does not count as the first piece.
  if (found == GameFaceData.end()) return;
  SkinMessage& skin = found->second;
  skin.Value = AddAmounts(skin.Value, value);
  StoredSettings::Instance().SetInt(skin.StoredKey(), skin.Value);
  if (isShowFace != 0) return;

  isShowFace = 1;
  StoredSettings::Instance().SetInt(kShowFaceKey, isShowFace);
  if (const auto main = FindMainPanel()) main->CheckFaceBtn();
}

void GameData::SetSelectGame(std::vector<int> games) {
  SelectGames = std::move(games);
  // The list is stored unchecked, but LoadSelectGames drops it on the next run unless it holds
  // three different known themes.
  StoredSettings::Instance().SetString(kSelectGamesKey, DumpJson(SelectGames));
}

void GameData::SetUserName(std::string name) {
  UserName = std::move(name);
  StoredSettings::Instance().SetString(keys::kUserName, UserName);
}

void GameData::CheckDailyGift() const {
  // The login count must have passed the one stored when the gift was armed. The balance is tested
  // again because it may have fallen since then.
  const bool due = Dollar.Value >= GameConfig::Instance().DailyGiftStartValue &&
                   LoginTimes.Value > LoadStoredAmount(keys::kShowGiftTimes) && IsGetDailyGift == 0;
  const Handle<MainPop> main = FindMainPanel();
  if (due && main) main->SetDailyGiftGuide(true);
}

int GameData::GetBallCoinShowTime() const {
  for (size_t i = 0; i < std::min(BallCoinList.size(), BallCoinTime.size()); ++i) {
    // The first threshold above the balance wins, so the list has to ascend. With thresholds 100
    // and 500 and times 30 and 45, 200 coins give 45 seconds, and 500 coins give the default.
    if (Coin.Value < BallCoinList[i]) return BallCoinTime[i];
  }
  return kDefaultBalloonSeconds;
}

void GameData::SetPublicTimeStamp() {
  // LastPublicTimeStamp keeps what InitGameData read from the run before. The stamp is stored as
  // text because milliseconds since the year 1 do not fit an int.
  PublicTimeStamp = Utils::NowStamp();
  StoredSettings::Instance().SetString(kTimeStampKey, std::to_string(PublicTimeStamp));
}

}  // namespace plinkora::game
