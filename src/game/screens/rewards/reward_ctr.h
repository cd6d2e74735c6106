#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/screens/rewards/cube_reward_kind.h"

namespace plinkora::game {

// The tuning of the rewards, from the configuration tables. Chances and rates are per mille, cash
// is in cents, and wheel stops are multiples times 1000. Neighbouring lists pair up by position.
struct RewardTables {
  // The cap on play money, by the number of cash rewards received.
  std::vector<int> DollarRewardTime{5, 10, 20, 30, 50, 80, 100, 120, 150, 200, 2000000000};
  std::vector<int> DollarLimit{23000, 37000, 45000, 56000, 63000,
                               68000, 69000, 70000, 71000, 71500};
  // The cash for first reaching a level.
  std::map<int, int> MaxScoreRewardDic;

  // The chance of a cube that fits, and what each miss adds, by the board's highest level.
  std::vector<int> NumberLimitList;
  std::vector<int> NumberBaseRate;
  std::vector<int> NumberAddRate;

  // The chance of a reward cube and its cash rate, by the merged cube's level.
  std::vector<int> RandomRewardScore;
  std::vector<int> RandomRewardRate;
  std::vector<int> RandomDollarCount;
  // One for each CubeRewardKind.
  std::vector<int> RandomRewardWeight;
  // Coins for each level of the cube.
  int RandomCoinCount = 100;
  // Merges without a reward cube after each one.
  int RandomCDBase = 5;
  std::vector<int> RandomMultiCount;
  std::vector<int> RandomMultiWeight;
  // The chance and the cash of a campaign player's first reward cubes, by how many came before.
  std::vector<int> FirstRandomCount;
  std::vector<int> FirstRandomRate;
  std::vector<int> FirstRandomDollar;

  // What a finished game pays, by its score.
  std::vector<int> ResultScoreLimit;
  std::vector<int> ResultCoinCount;
  std::vector<int> ResultDollarCount;
  std::vector<int> ResultCompensateLimit;
  std::vector<int> ResultCompensateCount;
  std::vector<std::vector<int>> SpecialRewardWeights;
  std::vector<std::vector<int>> SpecialRewardCount;
  std::vector<int> ResultRewardMultiCount;
  std::vector<int> ResultRewardMultiWeight;
};

// The arithmetic of luck: the next cube to shoot, reward cubes, and what a finished game pays.
// The draws leave their results in the public fields, where the popups read them. Wherever an
// argument is called `index`, it is a cube's level.
class RewardCtr : public RewardTables {
 public:
  static constexpr int64_t CubeValueBase = 2;

  static RewardCtr& Instance();

  static int64_t GetValueByLevel(int level);
  int GetNewCubeLevel();
  // Whether the next cube is to match one that faces the shooter. Each miss raises the chance.
  bool CheckIsGetRightCube();

  // Whether a merged cube becomes a reward cube. Call it once for each merge.
  bool CheckIsShowRandomReward(int index);
  // Draws the prize of a reward cube.
  void GetRnadomRewardValue(int index);
  // Draws the stop of its wheel.
  void GetRandoMultiValue();
  int GetDollarRandomRewardValue(int index) const;
  int GetCoinRandomRewardValue(int index) const;
  // Draws the skin that gets a piece, or turns the prize into coins.
  void GetRewardFaceIndex(int index);

  bool CheckIsShowFirstNumberReward(int index) const;
  // The cash for the highest `count` levels ever reached.
  int FirstRewardDollarValue(int count) const;

  // Draws all that the finished game pays, through the four steps below it.
  void GetGameResult();
  void GetResultCoinReward();
  void GetResultDollarReward();
  void GetReulstSpecialReward();
  void GetResultMultiReward();

  // The balance that cash rewards shrink towards.
  int GetDollarLimit() const;

  int CoinResult = 0;
  int DollarResult = 0;
  // A SkillKind less one, or -1 for none.
  int SpecialResultType = 0;
  int SpecialResultCount = 0;
  // An index into ResultRewardMultiCount.
  int ResultMultiValue = 0;

  CubeRewardKind RandomRewardType{};
  int RandomRewardValue = 0;
  // The id of the skin, when the prize is a piece of one.
  int RandomFaceRewardIndex = 0;
  // An index into RandomMultiCount.
  int RandomMultiValue = 0;

  // Merges left before the next reward cube may come.
  int randomCD = 0;
  // The chance of a fitting cube as last worked out, and the misses since the last hit.
  int rightNumberRate = 100;
  int rightNumberRateAdd = 0;

 private:
  CubeRewardKind DrawPrizeKind(bool organic) const;
  std::optional<size_t> FirstTimeTier() const;
  std::optional<size_t> ResultTier() const;
  int CashAt(int rate) const;
  void PayCoins(int index);
};

}  // namespace plinkora::game
