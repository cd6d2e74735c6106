#pragma once

#include <string>

#include "common/services/senbrel_base.h"
#include "platform/core/engine_owned.h"

namespace plinkora::game {

// The gate in front of rewarded videos: it keeps the player within the day's allowance.
class RVCtr : public common::SenbrelBase {
 public:
  static RVCtr& Instance() { return EngineOwned<RVCtr>(); }

  // A video is ready and the day's allowance is not used up.
  static bool CanPlay(const std::string& placement);
  // Does nothing unless CanPlay.
  void PlayVideoAD(const std::string& placement);
};

}  // namespace plinkora::game
