/*
 * Aims and fires the shoot cube, then lands it and reloads. ShootCube slides the widget to its
 * column, Rise sends it up, and RiseEnd leads to ShootEnd, which stores the value in the board's
 * cell and starts the compose check. A timer, RecheckShootEnd, lands the shot if that chain
 * stalls, and isShoot_ lets only one of the two do it. Just two cube widgets exist here, and they
 * swap the shoot and next roles after each landing.
 */
#include <cmath>
#include <utility>

#include "game/board/rules/number_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/view/cell_geometry.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/ads/iv_ctr.h"
#include "platform/animation/clip_player.h"

namespace plinkora::game {
namespace {

constexpr Vec2 kShootRest{-178.f, 0.f};
constexpr float kShootScale = 0.8f;
constexpr float kNextScale = 0.65f;
constexpr float kAimSecondsPerColumn = 0.05f;
constexpr float kReloadSeconds = 0.1f;

// A shot starts this much nearer to the bottom row than a whole cell.
constexpr float kMuzzleOverlap = 40.f;
constexpr float kDropSeconds = 0.2f;
constexpr float kGrowSeconds = 0.1f;
// How late a flight may be before the shot is landed without it.
constexpr float kRecheckSeconds = 0.31f;
constexpr std::string_view kRecheckStep = "RecheckShootEnd";

constexpr Vec2 kTrailOffset{0.f, 10.f};
constexpr Vec2 kTrailScale{1.f, -1.f};
constexpr float kTrailLingerSeconds = 0.1f;

// Running tweens are killed first, since they would go on overwriting the placement set here.
void PutAtRest(Number& cube, Node& holder, Vec2 position, float scale) {
  Tween::KillAll(cube.node());
  cube.node().SetParent(&holder, Keep::LocalPlacement);
  cube.node().SetLocalPosition(position);
  cube.node().SetLocalScale(scale);
}

}  // namespace

void NumberBoardPop::ChangeShootCubeAndNextCube() {
  // The roles follow from the parent nodes, so each widget must already hang under its new holder
  // when this runs.
  shootCube_ = CubeShootNode->At<Number>("Cube");
  nextCube_ = CubeNextNode->At<Number>("Cube");
  shootCube_->SetState(CubeState::Shoot);
  nextCube_->SetState(CubeState::Next);
  UpdateShootCube();
}

void NumberBoardPop::UpdateShootCube() {
  shootCube_->UpdateCube();
  nextCube_->UpdateCube();
}

void NumberBoardPop::UpdateNextCubeState() {
  const bool shown = NumberCtr::Instance().IsShowNextCube;
  CubeNextNode->SetActive(shown);
  CubeNextADNode->SetActive(!shown);
}

void NumberBoardPop::ResetShootAndNextCube() {
  SetShootAndNextCubeActive(true);
  PutAtRest(*shootCube_, *CubeShootNode, kShootRest, kShootScale);
  PutAtRest(*nextCube_, *CubeNextNode, {}, kNextScale);
  UpdateShootCube();
}

void NumberBoardPop::ResetShootCube() {
  // Both pointers are set together in ChangeShootCubeAndNextCube, so testing one covers the other.
  if (!shootCube_) return;
  shootCube_->node().SetLocalScale(kShootScale);
  nextCube_->node().SetLocalScale(kNextScale);
}

void NumberBoardPop::SetShootAndNextCubeActive(bool active) {
  shootCube_->node().SetActive(active);
  nextCube_->node().SetActive(active);
}

Vec2 NumberBoardPop::GetShootCubePos() const { return shootCube_->node().WorldPosition(); }

// Ends the aim under way, and gives the seconds that the shoot cube needs to reach the column.
float NumberBoardPop::MoveOriginTo(int column) {
  // An aim still running would pull the cube away from the placement or flight that the caller
  // sets up next.
  shootCubeMoveTw_.Kill();
  shootOriTrans_->SetLocalPosition({ColumnX(column), shootOriTrans_->localPosition().y});
  // Time grows with distance, so the speed stays the same: two columns away takes 2 * 0.05 = 0.1
  // s.
  const float distance = std::abs(ColumnX(column) - shootCube_->node().localPosition().x);
  return distance / kCellSide * kAimSecondsPerColumn;
}

void NumberBoardPop::MoveShootCube(int column) {
  const float seconds = MoveOriginTo(column);
  shootCubeMoveTw_ = Tween::Move(shootCube_->node(), shootOriTrans_->WorldPosition(), seconds);
  SetShootCubeLight(column);
}

void NumberBoardPop::SetShootCubePos(int column) {
  // A press snaps the cube to the column, so the returned seconds are not needed. Dragging goes
  // through MoveShootCube, which glides.
  MoveOriginTo(column);
  shootCube_->node().SetWorldPosition(shootOriTrans_->WorldPosition());
}

void NumberBoardPop::SetShootCubeLight(int column) {
  HideAllCubeLight();
  CubeLightNode->Child(column).SetActive(true);
}

void NumberBoardPop::HideAllCubeLight() {
  for (Node* light : CubeLightNode->ListChildren()) light->SetActive(false);
}

void NumberBoardPop::ShootCube(int column) {
  const NumberCtr& rules = NumberCtr::Instance();
  SetFinger(false);
  isShoot_ = true;
  const int row = rules.GetReelActiveCubeCount(column);
  // The flight covers the cells between the muzzle and the first free one. With 8 rows and 3
  // active cubes that is 5 cells less the overlap of 40, and a fuller column gives a shorter
  // flight.
  const float length = kCellSide * static_cast<float>(rules.CubeData.rows() - row) - kMuzzleOverlap;
  const float aimSeconds = MoveOriginTo(column);
  // SetNextShootCube reads this position back at landing to find the target cell.
  shootCube_->InitPosition(column, row);

  Tween::Move(shootCube_->node(), shootOriTrans_->WorldPosition(), aimSeconds)
      .OnComplete(*this, [this, length] { Rise(length); });
  // The next cube moves up while the shot is still flying. Only its parent and placement change
  // here; shootCube_ must go on naming the flying widget until it has landed.
  ChangeNextCubeToShootCube();
  // The limit is the sum of the stages plus a margin. With 0.1 s of aiming it is 0.1 + 0.2 + 0.31
  // = 0.61 s, plus ScaleEffectTime.
  Invoke(kRecheckStep,
         aimSeconds + kDropSeconds + rules.timings().ScaleEffectTime + kRecheckSeconds,
         [this] { RecheckShootEnd(); });
}

void NumberBoardPop::ChangeNextCubeToShootCube() {
  Node& cube = nextCube_->node();
  cube.SetParent(CubeShootNode);
  Tween::Scale(cube, kShootScale, kReloadSeconds);
  Tween::LocalMove(cube, kShootRest, kReloadSeconds);
}

void NumberBoardPop::Rise(float length) {
  Node& cube = shootCube_->node();
  SoundCtr::Instance().PlaySound("shot");
  cube.SetWorldPosition(shootOriTrans_->WorldPosition());
  ShowDropEffect(cube);
  Tween::Scale(cube, 1.f, kGrowSeconds);
  Tween::LocalMove(cube, {0.f, length}, kDropSeconds)
      .Relative()
      .Ease(Easing::OutCubic)
      .OnComplete(*this, [this] { RiseEnd(); });
}

void NumberBoardPop::RiseEnd() {
  // The trail is detached before the landing moves the widget to the next holder, or it would be
  // carried along.
  StayDropEffect(GetShootCubePos());
  // Fast speed lands at once. Otherwise the scale effect plays first, which is why the recheck
  // timer allows for ScaleEffectTime.
  if (NumberCtr::Instance().GetGameSpeed() == NumberCtr::kFastSpeed) {
    ShootEnd();
  } else {
    shootCube_->ShowShootScaleEffect();
  }
}

void NumberBoardPop::ShootEnd() {
  // Clearing the flag claims the landing. A second call, from the flight or from the timer, finds
  // it false and does nothing.
  if (!std::exchange(isShoot_, false)) return;
  CancelInvoke(kRecheckStep);
  if (!SetNextShootCube()) return;
  IVCtr::Instance().CheckFullADByShoot();
  NumberCtr::Instance().CheckComposeCube();
}

void NumberBoardPop::RecheckShootEnd() {
  if (!std::exchange(isShoot_, false)) return;
  Log::Error("CheckCubeTimeout");
  // What is left of the flight would carry the widget off in its next role.
  Tween::KillAll(shootCube_->node());
  StayDropEffect(GetShootCubePos());
  if (SetNextShootCube()) NumberCtr::Instance().CheckComposeCube();
}

// Puts the shot into its cell and reloads. False when the column was full.
bool NumberBoardPop::SetNextShootCube() {
  NumberCtr& rules = NumberCtr::Instance();
  HideAllCubeLight();
  // On false the widgets keep their roles and no new shot is drawn, and both callers skip the
  // compose check.
  if (!rules.SetCubeDataAfterShoot(shootCube_->PosX, shootCube_->PosY)) return false;

  // The order matters. The spent widget goes under the next holder first, so that the lookup in
  // ChangeShootCubeAndNextCube finds the roles swapped, and the new shoot data is fetched before
  // that call redraws both widgets.
  PutAtRest(*shootCube_, *CubeNextNode, {}, kNextScale);
  Number& cell = GetCube(shootCube_->PosX, shootCube_->PosY);
  rules.SetCubeActiveState(cell.PosX, cell.PosY, true);
  cell.UpdateCube();
  rules.GetNewShootData();
  ChangeShootCubeAndNextCube();
  return true;
}

void NumberBoardPop::ShowDropEffect(Node& parent) {
  Node& trail = DropEffect->node();
  trail.SetParent(&parent, Keep::LocalPlacement);
  trail.SetLocalPosition(kTrailOffset);
  trail.SetLocalScale(kTrailScale);
  trail.SetActive(true);
}

void NumberBoardPop::StayDropEffect(Vec2 worldPosition) {
  Node& trail = DropEffect->node();
  trail.SetParent(&node().At("Board/CubeBoard"), Keep::LocalPlacement);
  trail.SetWorldPosition(worldPosition);
  trail.SetLocalScale(kTrailScale);
  // The trail lingers for 0.1 s where the cube arrived, then is switched off rather than
  // destroyed, ready for the next shot.
  Invoke("HideDropEffect", kTrailLingerSeconds, [this] { HideDropEffect(); });
}

void NumberBoardPop::HideDropEffect() { DropEffect->node().SetActive(false); }

}  // namespace plinkora::game
