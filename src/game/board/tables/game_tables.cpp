#include "game/board/tables/game_tables.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/screens/ads/iv_ctr.h"
#include "platform/core/strings.h"

namespace plinkora::game {
namespace {

constexpr size_t kWheelCells = 5;
constexpr size_t kPrizeKinds = static_cast<size_t>(CubeRewardKind::SkinPiece) + 1;
// The three skills, and a second chance for the last of them.
constexpr size_t kResultSkillPicks = 4;

// A draw by these weights becomes an index into something with `choices` entries.
void CheckWeights(const Table& table, std::string_view key, const std::vector<int>& weights,
                  size_t choices) {
  if (weights.size() > choices) table.Fail(key, fmt::format("has more than {} weights", choices));
  int64_t sum = 0;
  for (const int weight : weights) sum += weight;
  if (sum > std::numeric_limits<int>::max()) table.Fail(key, "the weights are too large");
}

std::vector<int> ReadWeights(const Table& table, std::string_view key, size_t choices) {
  std::vector<int> weights = table.Ints(key, 0, 0);
  CheckWeights(table, key, weights, choices);
  return weights;
}

}  // namespace

GameTables::GameTables()
    : config_(GameConfig::Instance()),
      interstitials_{IVCtr::Instance().FullStartShoot, IVCtr::Instance().AdCloseRate,
                     IVCtr::Instance().AdShootCount1, IVCtr::Instance().AdShootCount2,
                     IVCtr::Instance().AdShootRate},
      rewards_(RewardCtr::Instance()),
      missions_(DeemMissionCtr::Instance()),
      gifts_(InKindCtr::Instance()),
      skins_(GameData::Instance().GameFaceData),
      skinsPerTheme_(GameData::Instance().FaceCount) {}

void GameTables::DoSetGameConfig(const Table& table) {
  table.Read("coinPrice", {&config_.WildCost, &config_.RefreshCost, &config_.HammerCost}, 0);
  table.Read("adCount", {&config_.WildADValue, &config_.RefreshADValue, &config_.HammerADValue}, 0);
  table.Read("skillCd",
             {&config_.WildLimitBase, &config_.RefreshLimitBase, &config_.HammerLimitBase});
  table.Read("reviveRow", {&config_.ReviveRaws}, 0);
  table.Read("dollarDeemCount", {&config_.DeemValue});
  table.Read("nextDayOpen", {&config_.DailyGiftStartValue});
  table.Read("nextDayCount", {&config_.DailyGiftValue});
  table.Read("adCd", {&config_.InsertAdCD});
  ReadInterstitials(table);

  rewards_.NumberLimitList = table.Ints("score");
  const size_t bands = rewards_.NumberLimitList.size();
  rewards_.NumberBaseRate = table.Ints("sameRate", std::max<size_t>(bands, 1));
  rewards_.NumberAddRate = table.Ints("sameAddRate", bands);
  rewards_.DollarRewardTime = table.Ints("dollarTime");
  rewards_.DollarLimit = table.Ints("dollarRisk");
  ReadFirstReachRewards(table);
}

void GameTables::ReadInterstitials(const Table& table) {
  table.Read("insertStart", {&interstitials_.startShots});
  table.Read("insertCloseRate", {&interstitials_.closeRate});
  table.Read("insertShotRate", {&interstitials_.shotRate});

  constexpr std::string_view kRangeKey = "insertShotCount";
  const auto range = table.Cell(kRangeKey, 1);
  if (!range) return;
  const std::vector<std::string> ends = Split(*range, "|");
  if (ends.size() < 2) table.Fail(kRangeKey, "needs two numbers joined by \"|\"");
  // The count of shots is divided by a number from this range.
  interstitials_.minShots = table.ToInt(kRangeKey, ends[0], 1);
  interstitials_.maxShots = table.ToInt(kRangeKey, ends[1], interstitials_.minShots);
  if (interstitials_.maxShots == std::numeric_limits<int>::max()) {
    table.Fail(kRangeKey, "the range is too large");
  }
}

void GameTables::ReadFirstReachRewards(const Table& table) {
  const std::vector<int> levels = table.Ints("firstScore");
  const std::vector<int> cents = table.Ints("firstDollarCount", levels.size());
  rewards_.MaxScoreRewardDic.clear();
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!rewards_.MaxScoreRewardDic.emplace(levels[i], cents[i]).second) {
      table.Fail("firstScore", fmt::format("lists {} twice", levels[i]));
    }
  }
}

void GameTables::DoSetMissionConfig(const Table& table) {
  missions_.MissionCount = table.Ints("missionCount", 1);
  const size_t count = missions_.MissionCount.size();
  missions_.MissionTypes = table.Ints("missionType", count);
  missions_.MissionMes = table.Texts("missionDis", count);
  missions_.MissionCompletion = table.Ints("completion", count);
}

void GameTables::DoSetRandomConfig(const Table& table) {
  table.Read("coinCount", {&rewards_.RandomCoinCount});
  table.Read("cd", {&rewards_.RandomCDBase});

  rewards_.RandomRewardScore = table.Ints("score");
  const size_t bands = rewards_.RandomRewardScore.size();
  rewards_.RandomRewardRate = table.Ints("rate", bands);
  rewards_.RandomDollarCount = table.Ints("dollarCount", bands);
  rewards_.RandomRewardWeight = ReadWeights(table, "weight", kPrizeKinds);

  rewards_.RandomMultiCount = table.Ints("mulCount", kWheelCells, 0);
  rewards_.RandomMultiWeight = ReadWeights(table, "mulweight", rewards_.RandomMultiCount.size());

  rewards_.FirstRandomCount = table.Ints("firstCount");
  const size_t firstBands = rewards_.FirstRandomCount.size();
  rewards_.FirstRandomRate = table.Ints("firstRate", firstBands);
  rewards_.FirstRandomDollar = table.Ints("firstDollar", firstBands);
}

void GameTables::DoSetFaceConfig(const Table& table) {
  table.Read("skinShow", {&config_.FaceStart});
  const std::vector<int> ids = table.Ints("id");
  const std::vector<int> pieces = table.Ints("count", ids.size(), 1);
  const std::vector<std::string> themeNames = table.Texts("gameName", ids.size());
  const std::vector<std::string> skinNames = table.Texts("skinName", ids.size());

  skins_.clear();
  skinsPerTheme_.assign(kThemeCount, 0);
  for (size_t i = 0; i < ids.size(); ++i) {
    SkinMessage skin{ids[i], pieces[i], themeNames[i], skinNames[i]};
    if (!IsInSomeTheme(skin.Id)) table.Fail("id", fmt::format("{} is in no theme", skin.Id));
    if (skins_.contains(skin.Id)) table.Fail("id", fmt::format("lists {} twice", skin.Id));
    skin.Value = LoadStoredAmount(skin.StoredKey());
    ++skinsPerTheme_[static_cast<size_t>(ThemeIndexOf(skin.Id))];
    skins_.emplace(ids[i], std::move(skin));
  }

  // Rewards and the collection find a theme's skins by counting on from its id.
  for (const int id : ids) {
    const int theme = ThemeIndexOf(id);
    const int number = id - ThemeId(theme);
    if (number < 1 || number > skinsPerTheme_[static_cast<size_t>(theme)]) {
      table.Fail("id", fmt::format("{} leaves a gap in its theme", id));
    }
  }
}

void GameTables::DoSetResultConfig(const Table& table) {
  rewards_.ResultScoreLimit = table.Ints("score");
  const size_t bands = rewards_.ResultScoreLimit.size();
  rewards_.ResultCoinCount = table.Ints("coinCount", std::max<size_t>(bands, 1));
  rewards_.ResultDollarCount = table.Ints("dollarCount", bands);
  rewards_.ResultCompensateLimit = table.Ints("compensateLimit", bands);
  rewards_.ResultCompensateCount = table.Ints("compensateCount", bands);
  rewards_.ResultRewardMultiCount = table.Ints("mulCount", kWheelCells, 0);
  rewards_.ResultRewardMultiWeight =
      ReadWeights(table, "mulWeight", rewards_.ResultRewardMultiCount.size());
  ReadResultSkills(table);
}

// Each score band has a row of weights and a row of counts, which pair up in order.
void GameTables::ReadResultSkills(const Table& table) {
  const std::vector<Table::IntRow> weights = table.IntRowsContaining("weight", 0);
  const std::vector<Table::IntRow> counts = table.IntRowsContaining("count");
  for (size_t band = 0; band < rewards_.ResultScoreLimit.size(); ++band) {
    if (band >= weights.size() || band >= counts.size()) {
      table.Fail("score", fmt::format("band {} lacks its weight or count row", band + 1));
    }
    CheckWeights(table, weights[band].key, weights[band].values, kResultSkillPicks);
    if (counts[band].values.size() < std::max<size_t>(weights[band].values.size(), 1)) {
      table.Fail(counts[band].key, "needs a value for each weight");
    }
  }

  rewards_.SpecialRewardWeights.clear();
  for (const Table::IntRow& row : weights) rewards_.SpecialRewardWeights.push_back(row.values);
  rewards_.SpecialRewardCount.clear();
  for (const Table::IntRow& row : counts) rewards_.SpecialRewardCount.push_back(row.values);
}

void GameTables::DoSetGiftConfig(const Table& table) {
  table.Read("adTime", {&gifts_.AdTime}, 0);
  table.Read("adLimit", {&gifts_.AdLimitBase});
  table.Read("open", {&gifts_.IsInKindOpen});
  gifts_.RewardName = table.Texts("name", 1);
  gifts_.StateName = table.Texts("state");
  gifts_.StepTime = table.Ints("stageTime", 1, 1);
  gifts_.StepName = table.Texts("stageName", gifts_.StepTime.size());
  if (gifts_.StepName.size() != gifts_.StepTime.size()) {
    table.Fail("stageTime", "needs a value for each stage");
  }
}

void GameTables::Apply() const {
  GameConfig::Instance() = config_;

  IVCtr& rule = IVCtr::Instance();
  rule.FullStartShoot = interstitials_.startShots;
  rule.AdCloseRate = interstitials_.closeRate;
  rule.AdShootCount1 = interstitials_.minShots;
  rule.AdShootCount2 = interstitials_.maxShots;
  rule.AdShootRate = interstitials_.shotRate;

  RewardCtr& rewards = RewardCtr::Instance();
  static_cast<RewardTables&>(rewards) = rewards_;
  if (!rewards_.NumberBaseRate.empty()) rewards.rightNumberRate = rewards_.NumberBaseRate.front();

  static_cast<MissionTables&>(DeemMissionCtr::Instance()) = missions_;
  static_cast<InKindTables&>(InKindCtr::Instance()) = gifts_;
  GameData::Instance().GameFaceData = skins_;
  GameData::Instance().FaceCount = skinsPerTheme_;
}

}  // namespace plinkora::game
