/*
 * Draws the next cube's level, the prizes of reward cubes and the pay of a finished game, all from
 * configured tables. A score, level or count is first turned into a band, and that position then
 * picks the entry in the neighbouring lists, so lists that pair up must stay equally ordered.
 * Results are left in public fields for others to show and pay; nothing is credited here. The wait
 * between reward cubes and the run of missed fitting cubes carry over from call to call.
 */
#include "game/screens/rewards/reward_ctr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/utils.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace plinkora::game {
namespace {

constexpr int kPerMille = 1000;
constexpr int kHighestLevel = 62;
// What the next-day gift is taken to have paid; it does not count towards the cap.
constexpr int kDailyGiftCents = 20000;
// A skin gets no more pieces once it lacks this few.
constexpr int kWithheldPieces = 3;
constexpr int kNoSkill = -1;
constexpr int kSkillCount = static_cast<int>(kSkillKinds.size());

// Range leaves out its upper end, so a chance of 1000 always hits and a chance of 0 never does.
bool Hits(int chance) { return Random::Instance().Range(0, kPerMille) < chance; }

// The list must not be empty; both callers test for that first.
int PickOne(const std::vector<int>& values) {
  return values[static_cast<size_t>(Random::Instance().Range(0, static_cast<int>(values.size())))];
}

int ToAmount(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// The first band whose limit lies above the value.
std::optional<size_t> BandBelow(const std::vector<int>& limits, int64_t value) {
  // The limit itself is outside its band: with limits 10, 20 and 30, a value of 20 gives position
  // 2, and 30 gives none.
  const auto found = std::ranges::find_if(limits, [value](int limit) { return value < limit; });
  if (found == limits.end()) return std::nullopt;
  return static_cast<size_t>(found - limits.begin());
}

// The first band whose limit the value does not pass.
std::optional<size_t> BandUpTo(const std::vector<int>& limits, int64_t value) {
  // For whole numbers, "not above the limit" is the same as "one less is below it": with limits
  // 10, 20 and 30, a value of 20 gives position 1.
  return BandBelow(limits, value - 1);
}

}  // namespace

RewardCtr& RewardCtr::Instance() { return EngineOwned<RewardCtr>(); }

int64_t RewardCtr::GetValueByLevel(int level) {
  // The cap keeps the power inside int64_t, which holds 2 to the 62nd but not 2 to the 63rd. A
  // double holds powers of two exactly, so the cast loses nothing.
  return static_cast<int64_t>(std::pow(CubeValueBase, std::min(level, kHighestLevel)));
}

// Falls back to an even draw from 1 up to, but not including, MaxNumberLevel when the chance
// misses or no cube faces the shooter.
int RewardCtr::GetNewCubeLevel() {
  const NumberCtr& board = NumberCtr::Instance();
  if (CheckIsGetRightCube()) {
    const std::vector<int> facing = board.GetTopNumberValues();
    if (!facing.empty()) return PickOne(facing);
  }
  return Random::Instance().Range(1, board.MaxNumberLevel);
}

bool RewardCtr::CheckIsGetRightCube() {
  if (NumberLimitList.empty()) return false;
  const auto band = BandUpTo(NumberLimitList, NumberCtr::Instance().GetCurrentMaxNumberLevel());
  if (!band) return false;
  // A base of 300, an addition of 50 and two misses give 300 + 2 * 50 = 400, a chance of 40
  // percent. The product is widened so that a long run of misses cannot overflow an int.
  rightNumberRate =
      ToAmount(NumberBaseRate[*band] + int64_t{rightNumberRateAdd} * NumberAddRate[*band]);
  if (!Hits(rightNumberRate)) {
    ++rightNumberRateAdd;
    return false;
  }
  rightNumberRateAdd = 0;
  Log::Debug("---------Get a right number--------");
  return true;
}

bool RewardCtr::CheckIsShowRandomReward(int index) {
  // Each call during the wait uses up one step of it. With RandomCDBase at 5, five calls after a
  // hit are refused and the sixth may draw again; a failed draw starts no new wait.
  if (randomCD >= 1) {
    --randomCD;
    return false;
  }
  const auto firstTier = FirstTimeTier();
  const auto band = BandUpTo(RandomRewardScore, index);
  if (!firstTier && !band) return false;
  if (!Hits(firstTier ? FirstRandomRate[*firstTier] : RandomRewardRate[*band])) return false;
  randomCD = RandomCDBase;
  return true;
}

void RewardCtr::GetRnadomRewardValue(int index) {
  if (const auto tier = FirstTimeTier()) {
    RandomRewardType = CubeRewardKind::Cash;
    RandomRewardValue = FirstRandomDollar[*tier];
    return;
  }

  const bool organic = GameData::Instance().IsOrganicUser;
  RandomRewardType = DrawPrizeKind(organic);
  // Stays at 1 for a skin piece; cash and coins overwrite it below.
  RandomRewardValue = 1;
  if (RandomRewardType == CubeRewardKind::Cash) {
    RandomRewardValue = GetDollarRandomRewardValue(index);
    // No cash is left to give, for instance because the balance has reached its cap, so the prize
    // becomes coins.
    if (RandomRewardValue <= 0) PayCoins(index);
  } else if (RandomRewardType == CubeRewardKind::SkinPiece && !organic) {
    GetRewardFaceIndex(index);
  } else if (RandomRewardType == CubeRewardKind::SkinPiece ||
             RandomRewardType == CubeRewardKind::Coins) {
    PayCoins(index);
  }
}

CubeRewardKind RewardCtr::DrawPrizeKind(bool organic) const {
  // The position drawn from the weights is itself the kind, so the weights must follow the order
  // of CubeRewardKind.
  const auto kind = static_cast<CubeRewardKind>(Utils::GetRandomValueByWeights(RandomRewardWeight));
  if (kind != CubeRewardKind::Cash || !organic) return kind;
  // An organic user's cash is redrawn evenly, without the weights, from Coins up to but not
  // including SkinPiece.
  return static_cast<CubeRewardKind>(Random::Instance().Range(
      static_cast<int>(CubeRewardKind::Coins), static_cast<int>(CubeRewardKind::SkinPiece)));
}

void RewardCtr::GetRandoMultiValue() {
  RandomMultiValue = Utils::GetRandomValueByWeights(RandomMultiWeight);
}

int RewardCtr::GetDollarRandomRewardValue(int index) const {
  const auto band = BandBelow(RandomRewardScore, index);
  return band ? CashAt(RandomDollarCount[*band]) : 0;
}

int RewardCtr::GetCoinRandomRewardValue(int index) const {
  // At 100 coins a level, level 7 pays 700. Levels below 1 count as 1, so the prize is not empty.
  return ToAmount(int64_t{RandomCoinCount} * std::max(index, 1));
}

void RewardCtr::GetRewardFaceIndex(int index) {
  const GameData& player = GameData::Instance();
  Random& random = Random::Instance();
  const int theme = player.SelectGames.empty() ? ThemeId(random.Range(0, kThemeCount))
                                               : PickOne(player.SelectGames);
  const int skins = player.FaceCount.at(static_cast<size_t>(ThemeIndexOf(theme)));
  // Skin ids start one above the theme's: theme 5200 with 12 skins gives 5201 to 5212.
  const int id = theme + 1 + random.Range(0, skins);
  // The tables may since have dropped every skin of a theme that the player chose.
  const auto skin = player.GameFaceData.find(id);
  if (skin != player.GameFaceData.end() &&
      skin->second.Value < skin->second.Count - kWithheldPieces) {
    RandomFaceRewardIndex = id;
  } else {
    PayCoins(index);
  }
}

bool RewardCtr::CheckIsShowFirstNumberReward(int index) const {
  return MaxScoreRewardDic.contains(index);
}

int RewardCtr::FirstRewardDollarValue(int count) const {
  const int64_t record = NumberCtr::Instance().MaxValueRecord;
  int cents = 0;
  for (const auto& [level, reward] : MaxScoreRewardDic) {
    // A record of 10 and a count of 3 add up the rewards for levels 8, 9 and 10.
    if (level <= record && level > record - count) cents = AddAmounts(cents, reward);
  }
  return cents;
}

// Every step but the last reads the current score, so call this before the score is reset.
void RewardCtr::GetGameResult() {
  GetResultCoinReward();
  GetResultDollarReward();
  GetReulstSpecialReward();
  GetResultMultiReward();
}

void RewardCtr::GetResultCoinReward() {
  CoinResult = ResultCoinCount.at(0);
  // The first entry is paid at any score, and each limit reached adds the next one. With limits
  // 100, 500 and 1000 and coins 10, 20 and 30, a score of 600 pays 60. The last limit adds
  // nothing, which keeps i + 1 inside a coin list as long as the limits.
  for (size_t i = 0; i + 1 < ResultScoreLimit.size(); ++i) {
    if (ScoreCtr::Instance().Score >= ResultScoreLimit[i]) {
      CoinResult = AddAmounts(CoinResult, ResultCoinCount[i + 1]);
    }
  }
}

void RewardCtr::GetResultDollarReward() {
  DollarResult = 0;
  const auto tier = ResultTier();
  if (GameData::Instance().IsOrganicUser || !tier) return;
  DollarResult = CashAt(ResultDollarCount[*tier]);
  // Small draws are topped up: with a limit of 50 and a compensation of 80, a draw of 30 pays 110,
  // while 50 stays 50.
  if (DollarResult < ResultCompensateLimit[*tier]) {
    DollarResult = AddAmounts(DollarResult, ResultCompensateCount[*tier]);
  }
}

void RewardCtr::GetReulstSpecialReward() {
  SpecialResultType = kNoSkill;
  SpecialResultCount = 0;
  const auto tier = ResultTier();
  if (!tier) return;
  const int pick = Utils::GetRandomValueByWeights(SpecialRewardWeights[*tier]);
  SpecialResultCount = SpecialRewardCount[*tier][static_cast<size_t>(pick)];
  // The pick sets the count for everyone, but the skill only for players who are not organic;
  // others get an even draw. Picks past the last skill count as the last one.
  SpecialResultType = GameData::Instance().IsOrganicUser ? Random::Instance().Range(0, kSkillCount)
                                                         : std::min(pick, kSkillCount - 1);
}

void RewardCtr::GetResultMultiReward() {
  ResultMultiValue = Utils::GetRandomValueByWeights(ResultRewardMultiWeight);
}

int RewardCtr::GetDollarLimit() const {
  const auto band = BandBelow(DollarRewardTime, GameData::Instance().GetDollarTimes.Value);
  // With the default tables, 7 cash rewards fall below 10 and give 37000. From 200 on, the band
  // has no matching limit, so the result is 0 and CashAt pays nothing.
  return band && *band < DollarLimit.size() ? DollarLimit[*band] : 0;
}

std::optional<size_t> RewardCtr::FirstTimeTier() const {
  const GameData& player = GameData::Instance();
  const int drawn = player.GetRandomTimes.Value;
  // The counts are running totals: with 2 and 5, draws 0 and 1 are in the first tier, 2 to 4 in
  // the second, and from 5 on there is none.
  if (player.IsOrganicUser || FirstRandomCount.empty() || drawn >= FirstRandomCount.back()) {
    return std::nullopt;
  }
  return BandBelow(FirstRandomCount, drawn);
}

std::optional<size_t> RewardCtr::ResultTier() const {
  return BandUpTo(ResultScoreLimit, ScoreCtr::Instance().Score);
}

// A share of the room below the cap, so that the balance nears it ever more slowly.
int RewardCtr::CashAt(int rate) const {
  const GameData& player = GameData::Instance();
  const int64_t counted = int64_t{player.Dollar.Value} - player.FirstRewardDollar.Value -
                          (player.IsGetDailyGift == 1 ? kDailyGiftCents : 0);
  const int64_t room = GetDollarLimit() - counted;
  if (room <= 0) return 0;
  // With a limit of 23000, 3000 already counted and a rate of 100, the room is 20000 and the cash
  // 2000.
  return ToAmount(std::llrint(static_cast<float>(rate) / kPerMille * static_cast<float>(room)));
}

// Replaces the kind as well as the value, so it can overrule a prize that was already drawn.
void RewardCtr::PayCoins(int index) {
  RandomRewardType = CubeRewardKind::Coins;
  RandomRewardValue = GetCoinRandomRewardValue(index);
}

}  // namespace plinkora::game
