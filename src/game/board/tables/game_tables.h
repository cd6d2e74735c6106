#pragma once

#include <map>
#include <vector>

#include "game/board/tables/game_config.h"
#include "game/board/tables/table.h"
#include "game/screens/inkind/in_kind_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "game/screens/skins/skin_message.h"

namespace plinkora::game {

// A draft of everything that the tables set. It starts from the values in force and reaches the
// game only through Apply, so a table that is refused halfway changes nothing.
//
// Each DoSet reads one table. Besides its form, it checks whatever the game would later divide by
// or use as an index, and throws a TableError.
class GameTables {
 public:
  GameTables();

  void DoSetGameConfig(const Table& table);
  void DoSetMissionConfig(const Table& table);
  void DoSetRandomConfig(const Table& table);
  void DoSetFaceConfig(const Table& table);
  void DoSetResultConfig(const Table& table);
  void DoSetGiftConfig(const Table& table);

  void Apply() const;

 private:
  struct Interstitials {
    int startShots;
    int closeRate;
    int minShots;
    int maxShots;
    int shotRate;
  };

  void ReadInterstitials(const Table& table);
  void ReadFirstReachRewards(const Table& table);
  void ReadResultSkills(const Table& table);

  GameConfig config_;
  Interstitials interstitials_;
  RewardTables rewards_;
  MissionTables missions_;
  InKindTables gifts_;
  std::map<int, SkinMessage> skins_;
  std::vector<int> skinsPerTheme_;
};

}  // namespace plinkora::game
