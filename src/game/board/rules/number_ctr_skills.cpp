#include "game/board/player/game_data.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/rules/rearrange.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/logger_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/utils.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"

namespace plinkora::game {
namespace {

constexpr float kWildChangeSeconds = 0.2f;
constexpr float kHammerSwingSeconds = 0.6f;
constexpr float kHammerPauseSeconds = 0.15f;

}  // namespace

// Spends a charge. False, with the skill disarmed, when there is none.
bool NumberCtr::BeginSkill(SkillKind skill, const std::string& event) {
  GameData& player = GameData::Instance();
  if (!player.DoUseSkill(skill)) {
    TipCtr::Instance().DoGameTip(LangCtr::Instance().Message.NoSkill);
    DisarmSkill();
    panel_->HideSkillMask();
    return false;
  }
  HoldStoreForMove();
  // The mask lifts as the skill starts to act, and another skill must not run into this one.
  TouchCtr::Instance().IsShot = true;
  comboCount_ = 0;
  LoggerCtr::LogEvent(event);
  player.SkillUseTimes.AddValue();
  player.InitSkilllimit(skill);
  return true;
}

void NumberCtr::DisarmSkill() {
  TouchCtr::Instance().SetSkillState(std::nullopt);
  panel_->HideSkillBar();
}

void NumberCtr::DoUseWildSkill() {
  if (!BeginSkill(SkillKind::Wild, "skill_wild")) return;
  panel_->ClickWild();
  Invoke("ChangeShootCubeToWildCube", kWildChangeSeconds, [this] { ChangeShootCubeToWildCube(); });
}

// The wild cube is the whole of this skill's move, so it is stored with its charge.
void NumberCtr::ChangeShootCubeToWildCube() {
  DisarmSkill();
  ShootCubeData.IsWildCube = true;
  panel_->UpdateShootCube();
  SaveLocalData();
  ResumeGame();
}

void NumberCtr::HammerClickCube(int x, int y) {
  if (!BeginSkill(SkillKind::Hammer, "skill_hammer")) return;
  SoundCtr::Instance().PlaySound("hammer");
  StartRoutine(DoDestroyCubeByHammer(x, y));
}

// A blow at -1 strikes nothing.
Task<> NumberCtr::DoDestroyCubeByHammer(int x, int y) {
  const bool onBoard = x != -1 && y != -1;
  panel_->ClickHammer(onBoard ? panel_->GetCubePos(x, y) : panel_->GetShootCubePos());
  auto swing = WaitForSeconds(kHammerSwingSeconds);
  co_await swing;

  if (onBoard) {
    CollectReward(CubeData.At(x, y));
    CubeData.At(x, y).InitWithOutBaseValue();
    panel_->GetCube(x, y).UpdateCube();
    auto pause = WaitForSeconds(kHammerPauseSeconds);
    co_await pause;
  }
  if (!WaitForRewardPopup()) CheckCubeMove();
}

void NumberCtr::RefreshCube() {
  if (!BeginSkill(SkillKind::Refresh, "skill_rearrange")) return;
  SoundCtr::Instance().PlaySound("refresh");
  panel_->ClickRefresh();

  InitTempCubeData();
  const std::vector<CubePos> occupied = OccupiedCells(CubeData);
  refreshCount_ = static_cast<int>(occupied.size());
  MarkRearrange(CubeData, Utils::RandomSortList(occupied));
  if (occupied.empty()) {
    RefreshEnd();
  } else {
    panel_->RefreshCubes();
  }
}

void NumberCtr::DoRefreshCube(int x, int y) {
  // The count goes on whatever happens, or input would stay locked for good.
  Guarded("DoRefreshCube", [&] {
    const CubeMessage& origin = CubeData.At(x, y);
    CubeData.At(origin.ChangePosX, origin.ChangePosY).SetCubeData(TempCubeData.value().At(x, y));
  });
  if (--refreshCount_ != 0) return;
  RefreshEnd();
  ResetAllCubeState();
}

void NumberCtr::RefreshEnd() {
  panel_->UpdateAllCubes();
  CheckComposeCube();
}

}  // namespace plinkora::game
