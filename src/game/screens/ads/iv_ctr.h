#pragma once

#include <string>

#include "platform/core/engine_owned.h"
#include "platform/core/handle.h"

namespace plinkora::game {

// Decides when an interstitial plays: now and then between shots or after a declined offer, one
// at a time, and never soon after another ad.
class IVCtr : public Owner {
 public:
  static IVCtr& Instance() { return EngineOwned<IVCtr>(); }

  void CheckFullADByShoot();
  void CheckFullADByCloseAD();
  void PlayFullAD(const std::string& placement);
  // Draws the number of shots between two chances of an interstitial.
  void GetAimShootValue();
  void FullADCallBack(const std::string& adUnit, const std::string& placement);

  // An interstitial is on screen.
  bool IsPlayFull = false;
  // Set after every ad; the game shell's timer clears it.
  bool IsFullCoolTime = false;

  // The "config" table replaces these. Rates are per mille.
  int FullStartShoot = 20;
  int AdCloseRate = 800;
  int AdShootCount1 = 8;
  int AdShootCount2 = 13;
  int AdShootRate = 500;

 private:
  static constexpr int kNotDrawn = -1;

  std::string currentPlacement = "close";
  int aimShootCount = kNotDrawn;
};

}  // namespace plinkora::game
