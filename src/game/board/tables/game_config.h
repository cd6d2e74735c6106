#pragma once

#include "platform/core/engine_owned.h"

namespace plinkora::game {

// The game's tunables. The configuration tables overwrite most of these defaults at start.
struct GameConfig {
  static GameConfig& Instance() { return EngineOwned<GameConfig>(); }

  // Seconds after an ad before an interstitial may play.
  int InsertAdCD = 20;
  // Rewarded videos a day.
  int AdLimit = 60;

  int FirstBankFullCount = 8;
  int FirstBankReward = 10000;
  int StartCoin = 30000;
  int AdRecoverCoin = 100000;
  int AdBoxRecoverCoin = 500000;
  int MaxAmCount = 50000;

  // The board's columns and rows, and the bound on the levels that a new game deals.
  int MaxReel = 5;
  int MaxReelCube = 7;
  int OriNumberLevel = 5;

  // The cents at which the missions start.
  int DeemValue = 100000;

  // Coins for one charge in the market.
  int HammerCost = 10000;
  int RefreshCost = 30000;
  int WildCost = 20000;
  // Charges for one rewarded video.
  int HammerADValue = 3;
  int RefreshADValue = 1;
  int WildADValue = 2;
  // Cool-downs, in merge steps.
  int WildLimitBase = 10;
  int RefreshLimitBase = 20;
  int HammerLimitBase = 5;

  // Rows that a revive clears.
  int ReviveRaws = 3;
  // The cents of the next-day gift, and the balance that arms it.
  int DailyGiftValue = 20000;
  int DailyGiftStartValue = 5000;
  int FaceStart = 10;
};

}  // namespace plinkora::game
