/*
 * Chooses a region from a locale and loads that region's message texts. InitLanguege sets the
 * language, message file and currency from a row of one table, then LoadLangMessage fills Message
 * from JSON. The getters look the row up again by language, so they follow LangState whenever it
 * changes. The system language queries at the end stand apart and do not touch this state.
 */
#include "game/board/shell/lang_ctr.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/board/shell/utils.h"
#include "platform/core/engine_owned.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/device.h"
#include "platform/plugins/java_bridge.h"

namespace plinkora::game {
namespace {

struct Region {
  std::string_view locale;
  Language language;
  std::string_view messages;
  std::string_view currency;
  std::string_view tablePrefix;
  std::string_view cashOutSkin;
};

// Order matters. Lookup by language takes the first match, so English finds the "en-US" row and
// never "zh-CN". The first row also serves a language that has no row.
constexpr std::array kRegions{
    Region{"en-US", Language::English, "EN", "$", "", "redeem"},
    Region{"zh-CN", Language::English, "EN", "$", "", "redeem"},
    Region{"in-ID", Language::Indonesian, "ID", "Rp", "id_", "redeem_id"},
    Region{"pt-BR", Language::Portuguese, "BR", "R$", "br_", "redeem_fb"},
    Region{"ru-RU", Language::Russian, "RU", "₽", "ru_", "redeem_ru"},
};

// Pairs each JSON name with the member it fills. A new single text needs both a member in GameLang
// and a row here, or it stays empty.
constexpr std::pair<const char*, std::string GameLang::*> kTexts[] = {
    {"SkillGet", &GameLang::SkillGet},
    {"Next", &GameLang::Next},
    {"Continue", &GameLang::Continue},
    {"GiveUp", &GameLang::GiveUp},
    {"Spin", &GameLang::Spin},
    {"Claim", &GameLang::Claim},
    {"Buy", &GameLang::Buy},
    {"CashOut", &GameLang::CashOut},
    {"Get", &GameLang::Get},
    {"Nothanks", &GameLang::Nothanks},
    {"KeepGoing", &GameLang::KeepGoing},
    {"Finish", &GameLang::Finish},
    {"Tomorrow", &GameLang::Tomorrow},
    {"ADLoading", &GameLang::ADLoading},
    {"NoSkill", &GameLang::NoSkill},
    {"CoinNotEnough", &GameLang::CoinNotEnough},
    {"NotEnough", &GameLang::NotEnough},
};

constexpr std::pair<const char*, std::vector<std::string> GameLang::*> kTextLists[] = {
    {"Rule", &GameLang::Rule},           {"TryAgain", &GameLang::TryAgain},
    {"Skill", &GameLang::Skill},         {"MissionGuide", &GameLang::MissionGuide},
    {"Merge", &GameLang::Merge},         {"FaceRule", &GameLang::FaceRule},
    {"SkillName", &GameLang::SkillName},
};

// Undecided has no row and so gets the first one, which is English.
const Region& RegionOf(Language language) {
  const auto found = std::ranges::find(kRegions, language, &Region::language);
  return found == kRegions.end() ? kRegions.front() : *found;
}

bool OnAndroid() { return Device::Instance().platform == RuntimePlatform::Android; }

std::string ReplacementCharacters(size_t count) {
  return EncodeUtf8(std::u32string(count, U'\uFFFD'));
}

}  // namespace

LangCtr& LangCtr::Instance() { return EngineOwned<LangCtr>(); }

void LangCtr::InitLanguege(std::string_view locale) {
  // The row's locale need only occur somewhere in the given one, so "pt-BR-x" finds "pt-BR". With
  // no match, language, path and currency keep their values, and the texts are still loaded from
  // the current path.
  const auto region = std::ranges::find_if(kRegions, [locale](const Region& each) {
    return locale.find(each.locale) != std::string_view::npos;
  });
  if (region != kRegions.end()) {
    LangState = region->language;
    MessagePath = region->messages;
    DeemSymbol = region->currency;
  }
  LoadLangMessage();
}

void LangCtr::LoadLangMessage() {
  const Json texts = ParseJson(Utils::LoadFileAllText("data/" + MessagePath));
  // Every listed member is overwritten. A name that the file lacks becomes empty, so no text of a
  // language loaded earlier is left behind.
  for (const auto& [name, member] : kTexts) Message.*member = texts.value(name, "");
  for (const auto& [name, member] : kTextLists) {
    Message.*member = texts.value(name, std::vector<std::string>());
  }
}

std::string LangCtr::GetConfigName() const { return std::string(RegionOf(LangState).tablePrefix); }

int LangCtr::GetLangDeemRate() const {
  // The index goes through RegionOf because Undecided is -1 and would fall outside the array. It
  // becomes English, index 0, with a rate of 1; Indonesian gives 10.
  return LangDeemRate[static_cast<size_t>(RegionOf(LangState).language)];
}

std::string LangCtr::GetMissionBtnSkinName() const {
  return std::string(RegionOf(LangState).cashOutSkin);
}

std::string LanguegeTools::GetSystemLanguage() {
  return OnAndroid() ? JavaBridge::Instance().DefaultDisplayLanguage()
                     : Device::Instance().languageName;
}

std::string LanguegeTools::GetSystemLanguage_STCN() {
  if (!OnAndroid()) return Device::Instance().languageName;
  const auto [language, tag] = JavaBridge::Instance().ActivityLocale();
  // The length of the prefix tells the groups apart: eight characters for Chinese, four for
  // Japanese or Korean and six for the rest. Only the four come without a space before the tag, so
  // "zh" with the tag "zh-CN" gives eight characters, a space and "zh-CN".
  if (language == "zh") return ReplacementCharacters(8) + " " + tag;
  if (language == "ko" || language.starts_with("ja")) return ReplacementCharacters(4) + tag;
  return ReplacementCharacters(6) + " " + tag;
}

}  // namespace plinkora::game
