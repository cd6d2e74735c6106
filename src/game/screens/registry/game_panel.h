#pragma once

#include <cstdint>

namespace plinkora::game {

// The id of a popup. The reward queue carries ids as numbers, so the values are fixed.
enum class GamePanel : int32_t {
  MainPop = 0,
  NumberBoardPop = 1,
  RulePop = 2,
  LoadingPop = 3,
  GameEditor = 4,
  NormalADPop = 5,
  // These three have no popup: asking for one does nothing.
  MoreCoinPop = 6,
  BankPop = 7,
  BigCoinPop = 8,
  ContinuePop = 9,
  ResultPop = 10,
  UtilsPop = 11,
  RecordPop = 12,
  NextNumberPop = 13,
  FirstRewardPop = 14,
  RandomPop = 15,
  DeemMissionPop = 16,
  DeemMissionGuidePop = 17,
  MarketPop = 18,
  DeemPop = 19,
  TomorrowGiftPop = 20,
  RewardChoosePop = 21,
  SkinPop = 22,
  SkinSettingPop = 23,
  GradePop = 24,
  LeaderBoardPop = 25,
  InKindPop = 26,
  InKindChoosePop = 27,
  AddressInputPop = 28,
  Null = 29,
};

}  // namespace plinkora::game
