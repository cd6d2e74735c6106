#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace plinkora::game {

// The language, which also decides the currency and the regional tables and sprites.
enum class Language { Undecided = -1, English = 0, Indonesian = 1, Portuguese = 2, Russian = 3 };

// The message texts of one language: a file of assets/texts/data.
struct GameLang {
  // Paragraphs of the rules.
  std::vector<std::string> Rule;
  std::string SkillGet;
  std::vector<std::string> TryAgain;
  std::string Next;
  // What each skill does.
  std::vector<std::string> Skill;
  std::string Continue;
  std::string GiveUp;
  std::string Spin;
  std::string Claim;
  std::string Buy;
  std::string CashOut;
  std::string Get;
  std::string Nothanks;
  std::vector<std::string> MissionGuide;
  std::string KeepGoing;
  std::string Finish;
  std::string Tomorrow;
  std::string ADLoading;
  std::string NoSkill;
  std::string NotEnough;
  std::string CoinNotEnough;
  // What stands before and after the merges left of a cool-down.
  std::vector<std::string> Merge;
  std::vector<std::string> FaceRule;
  std::vector<std::string> SkillName;
};

// The language in force, and its texts.
class LangCtr {
 public:
  static LangCtr& Instance();

  // The game ships in English; the locale is there for the regional builds.
  void InitLanguege(std::string_view locale = "en-US");
  void LoadLangMessage();
  // The prefix of the region's table names.
  std::string GetConfigName() const;
  // What a change of the cash balance is divided by before the backend hears of it.
  int GetLangDeemRate() const;
  std::string GetMissionBtnSkinName() const;

  Language LangState = Language::Undecided;
  std::string MessagePath = "EN";
  GameLang Message;
  std::string DeemSymbol = "$";
  std::array<int, 4> LangDeemRate{1, 10, 1, 1};
};

// Asks the system for its language.
struct LanguegeTools {
  // Its name in English.
  static std::string GetSystemLanguage();
  // On Android, its tag behind a prefix that tells Chinese, and Japanese or Korean, from the rest.
  static std::string GetSystemLanguage_STCN();
};

}  // namespace plinkora::game
