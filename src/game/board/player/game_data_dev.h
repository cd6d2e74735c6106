#pragma once

#include "platform/core/engine_owned.h"

namespace plinkora::game {

// Switches for development, and places to hook into the loading of the player's data.
struct GameDataDev {
  static GameDataDev& Instance() { return EngineOwned<GameDataDev>(); }

  void OnGameDataInit() {}
  void CheckIsNewPlayer() {}
  void CheckIsNewDay() {}
  void AfterGameDataInit() {}

  bool IsDevelopmentMode = false;
  bool IsClearPlayerData = false;
  bool IsOrganicPlayer = false;
};

}  // namespace plinkora::game
