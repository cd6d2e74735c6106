/*
 * Handles a shot from aiming to the cube's cell, and takes it back on request. ShootCube keeps an
 * undo snapshot and starts the flight, SetCubeDataAfterShoot writes the landed cube or stops at a
 * full column, and GetNewShootData refills the hand. RevokeShootData restores what the snapshot
 * holds.
 */
#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "game/screens/rewards/reward_ctr.h"

namespace plinkora::game {

void NumberCtr::MoveShootCube(int column) { panel_->MoveShootCube(column); }

void NumberCtr::ShootCube(int column) {
  LoggerCtr::LogEvent("shot");
  HoldStoreForMove();
  // Taken before a wild cube is given its match's level below, so an undo brings back the level it
  // had.
  undo_ = {.lastCubeData = CubeData,
           .lastShootCubeData = ShootCubeData.ValueLevel,
           .lastNextCubeData = NextCubeData.ValueLevel,
           .lastScoreData = ScoreCtr::Instance().Score};

  // A wild cube that finds a value to take is not counted, and lets the combo run on.
  if (const CubeMessage* match = ShootCubeData.IsWildCube ? CubeData.WildMatch(column) : nullptr) {
    ShootCubeData.SetLevel(match->ValueLevel);
  } else {
    CountShot();
  }
  panel_->ShootCube(column);
}

void NumberCtr::CountShot() {
  GameData& player = GameData::Instance();
  comboCount_ = 0;
  player.ShootTimes.AddValue();
  UICtr::Instance().GetMainPanel()->UpdateTestValue();
  // Equality ends the free view just once, at the tenth shot; later shots leave the setting alone.
  if (player.ShootTimes.Value == nextOriTime) SetNextCubeShow(false);
  ++player.CurrentShootTime;
}

bool NumberCtr::SetCubeDataAfterShoot(int x, int y) {
  if (CubeData.ActiveCount(x) >= CubeData.rows()) {
    StopAtFullColumn();
    return false;
  }
  CubeMessage& cell = CubeData.At(x, y);
  // The aim mark lets this cell outrank a dropped cube in its column when MarkMerges gives out the
  // roles.
  cell.IsAimCube = true;
  cell.SetLevel(ShootCubeData.ValueLevel);
  cell.IsWildCube = ShootCubeData.IsWildCube;
  return true;
}

// Input stays locked until the revive or the next game releases it.
void NumberCtr::StopAtFullColumn() {
  panel_->SetShootAndNextCubeActive(false);
  if (canRevive_) {
    UICtr::Instance().Show(GamePanel::ContinuePop);
  } else {
    ShowResultPanel();
  }
}

void NumberCtr::GetNewShootData() {
  // The level moves up before the next cube is redrawn; the other way round, both cubes would get
  // the new level.
  ShootCubeData.SetLevel(NextCubeData.ValueLevel);
  NextCubeData.SetLevel(RewardCtr::Instance().GetNewCubeLevel());
  ShootCubeData.IsWildCube = false;
  NextCubeData.IsWildCube = false;
}

void NumberCtr::RevokeShootData() {
  if (!undo_) return;
  ScoreCtr::Instance().Score = undo_->lastScoreData;
  ShootCubeData.SetLevel(undo_->lastShootCubeData);
  NextCubeData.SetLevel(undo_->lastNextCubeData);
  CubeData = undo_->lastCubeData;
  panel_->UpdateAllCubes();
  panel_->UpdateShootCube();
  panel_->UpdateScore();
}

}  // namespace plinkora::game
