#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/player/local_assets.h"
#include "game/board/player/skill_kind.h"
#include "game/board/tables/game_config.h"
#include "game/screens/skins/skin_message.h"

namespace plinkora::game {

// The calendar as this run found it. Dates are days of the year.
struct LocalDateData {
  int InstallDate = 0;
  int LastLoginDate = 0;
  int Year = 0;
  int DateToday = 0;
  bool IsNewDay = false;
  bool IsFirstDay = false;
};

// Reserved for constants that the whole game shares.
struct ConstData {};

// The player: balances, skills, lifetime counters, name and skins. It is loaded once a run, after
// the tables, and every change is stored at once.
class GameData {
 public:
  static constexpr std::string_view IsDevMode = "Dev";
  static constexpr std::string_view AppPackage = "com.qmz.zep.plinkora";
  static constexpr std::string_view AppMarketPkg = "com.android.vending";

  static GameData& Instance();

  static std::string AppId();
  static std::string RankingListUrl();
  static std::string RankingListUrl_Dev();

  void InitGameData();

  void DoAddCoin(int value, ShowType showType);
  // Does nothing for an organic player. Crossing a threshold starts the missions or arms the gift.
  void DoAddDollar(int value, ShowType showType);

  // A value that is none of the three skills changes nothing, and answers false or 0.
  bool DoUseSkill(SkillKind skill);
  bool CheckCanUseSkill(SkillKind skill) const;
  int SkillCharges(SkillKind skill) const;
  // The merge steps of cool-down that are left; 0 when the skill may be used.
  int CheckCanLockSkill(SkillKind skill) const;
  void DoAddSkill(SkillKind skill, int value);
  // Takes one step off every cool-down.
  void ChangeSkillLimit();
  // Starts one skill's cool-down. By number, a negative one starts all three.
  void InitSkilllimit(SkillKind skill);
  void InitSkilllimit(int index);
  // Ends every cool-down.
  void SetOriginalPlaerSkillLimit();

  // Adds pieces to the skin with the id `index`.
  void DoAddFaceData(int index, int value);
  void SetSelectGame(std::vector<int> games);
  // Changes and stores the nickname.
  void SetUserName(std::string name);
  // Points at the next-day gift when it can be claimed.
  void CheckDailyGift() const;
  // The seconds until the next balloon.
  int GetBallCoinShowTime() const;
  void SetPublicTimeStamp();

  // Hooks, called with `state` 0 before a change and 1 after it.
  void OnAssetsChanged(const LocalAssets& /*assets*/, int /*state*/, int /*changeValue*/) {}
  void OnCounterAdded(const LocalCounter& /*counter*/, int /*state*/) {}
  void CheckIsWaitForGuide() {}

  LocalAssets Coin;
  // Play money, in cents.
  LocalAssets Dollar;
  // The part of it that came from reaching a cube for the first time.
  LocalAssets FirstRewardDollar;
  LocalAssets Wild;
  LocalAssets Refresh;
  LocalAssets Hammer;
  LocalAssets CoinCost;

  LocalCounter AdPlayTimes;
  LocalCounter LoginTimes;
  LocalCounter ShootTimes;
  LocalCounter ComposeTimes;
  LocalCounter ComposeTimes_2048;
  LocalCounter SkillUseTimes;
  LocalCounter ReviveTimes;
  LocalCounter GetDollarTimes;
  LocalCounter GetRandomTimes;
  // Counted shots since the app started.
  int CurrentShootTime = 0;

  // Rewarded videos left today.
  int TotalAdTimesLeft = 60;
  // An install that no campaign brought in; it never gets play money.
  bool IsOrganicUser = true;

  // Cool-downs left. They are stored with the board.
  int WildSkillLimit = 10;
  int RefreshSkillLimit = 20;
  int HammerSkillLimit = 5;

  // 1 once the next-day gift was claimed.
  int IsGetDailyGift = 0;
  // 1 once the first skin piece was received.
  int isShowFace = 0;
  // The chosen theme ids; empty until the player has chosen.
  std::vector<int> SelectGames;
  // Skins in each theme.
  std::vector<int> FaceCount{10, 10, 5, 5, 5, 10, 5, 5, 5};
  std::map<int, SkinMessage> GameFaceData;

  LocalDateData DateData;
  std::string UserId;
  bool IsNewPlayer = false;
  std::string UserName = "Guest";
  // The avatar's address.
  std::string UserIcon;

  bool IsGameDataInitSuccess = false;
  // The loading bar's speed factor.
  int LoadingSpeed = 1;
  // Coin thresholds, and the balloon's delay below each.
  std::vector<int> BallCoinList;
  std::vector<int> BallCoinTime;

  // Milliseconds since the year 1: the latest tick of this run, and the last one of the run before.
  int64_t PublicTimeStamp = 0;
  int64_t LastPublicTimeStamp = 0;

 private:
  void CheckIsNewPlayer();
  void GetNewUserID();
  static std::string GetRandomHash();
  void CheckDate();
  void GetPlayerData();
  void ResetPlayerData();
  void DoGetLocalPlayerData();
  void RefillAdTimes();
};

}  // namespace plinkora::game
