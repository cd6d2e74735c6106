/*
 * Carries a move from detection through merging and gravity until the board comes to rest. Each
 * animated step sets a counter, hands the animation to the window, and moves on when the window's
 * reports have brought the counter to zero: composeCount_ for merging cells, moveCount_ for rows
 * risen. Gravity builds its result in TempCubeData, which replaces CubeData before the next
 * detection. ComposeAndMoveEnd closes the sequence, releasing input and saving the game.
 */
#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/player/stored_keys.h"
#include "game/board/rules/gravity.h"
#include "game/board/rules/merge.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/touch_ctr.h"
#include "game/screens/redemption/deem_mission_ctr.h"
#include "game/screens/rewards/additive_work_ctr.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/io/stored_settings.h"

namespace plinkora::game {
namespace {

// A column with more cubes than this sets off the warning.
constexpr int kSafeColumnHeight = 5;

void QueuePopup(GamePanel popup, std::string argument) {
  AdditiveWorkCtr::Instance().AddTask(AdditiveTask::kShowPopup,
                                      std::to_string(static_cast<int>(popup)), std::move(argument));
}

}  // namespace

void NumberCtr::InvokeStep(std::string_view name, void (NumberCtr::*step)()) {
  // Cancelling by name first leaves one pending call when a step is asked for twice, so it does
  // not run twice over.
  CancelInvoke(name);
  Invoke(name, timings().InvokeTime, [this, step] { (this->*step)(); });
}

void NumberCtr::CheckComposeCube() {
  // Movers count as well as targets: a single pair gives 2, and each of the two cells must report
  // once through ComposeCubeData, or the step never ends.
  composeCount_ = MarkMerges(CubeData);
  if (composeCount_ > 0) {
    InvokeStep("DoComposeCube", &NumberCtr::DoComposeCube);
  } else {
    InvokeStep("DoRecheckComposeEnd", &NumberCtr::DoRecheckComposeEnd);
  }
}

void NumberCtr::DoComposeCube() { panel_->DoComposeCube(); }

void NumberCtr::ComposeCubeData(int x, int y, bool keep) {
  CubeMessage& cell = CubeData.At(x, y);
  // The old reward is collected first, because ResolveTarget may put a new one on this same cell.
  // The release comes last, because the role and the level are needed until then.
  CollectReward(cell);
  if (cell.ComposeValue == ComposeRole::Target) ResolveTarget(cell);
  ReleaseMergedCell(cell, keep);
  --composeCount_;
  Log::Debug(fmt::format("$$$$$ composeCount : {}", composeCount_));
  if (composeCount_ == 0) FinishMergeStep();
}

void NumberCtr::CollectReward(CubeMessage& cell) {
  if (!cell.HasReward()) return;
  QueuePopup(GamePanel::RandomPop, fmt::format("{}|{}|{}", static_cast<int>(cell.RewardType),
                                               cell.RewardValue, cell.RewardFace));
  cell.ClearReward();
  if (TempCubeData) TempCubeData->At(cell.PosX, cell.PosY).ClearReward();
}

void NumberCtr::ResolveTarget(CubeMessage& target) {
  ++comboCount_;
  panel_->ShowHUD(target);
  // The first target is no combo; the second shows 1 and the third 2. A counted shot or a skill
  // sets the number back to 0.
  if (comboCount_ > 1) {
    SoundCtr::Instance().PlaySound("combo");
    panel_->ShowCombo(comboCount_ - 1);
  }

  // ShowHUD is called with the value from before the doubling; the 2048 count, the reward and the
  // score go by the grown value.
  GrowTarget(target);
  GameData::Instance().ComposeTimes.AddValue();
  if (target.Value == "2048") GameData::Instance().ComposeTimes_2048.AddValue();

  if (CheckComposeRewardPanel(target.ValueLevel)) {
    const RewardCtr& rewards = RewardCtr::Instance();
    target.RewardType = rewards.RandomRewardType;
    target.RewardValue = rewards.RandomRewardValue;
    target.RewardFace = rewards.RandomFaceRewardIndex;
  }
  if (!target.IsWildCube) AddScoreValue(target.NumericValue());
}

// Takes note of a newly made level, and tells whether a reward has been drawn for the cube.
bool NumberCtr::CheckComposeRewardPanel(int level) {
  SetMaxValueRecord(level);
  // With the limit at 9, making a level 8 cube can raise the range for new cubes, while a level 9
  // cube leaves it as it was.
  if (level > MaxNumberLevel && level < MaxLevelLimit) MaxNumberLevel = level;

  RewardCtr& rewards = RewardCtr::Instance();
  if (!rewards.CheckIsShowRandomReward(level)) return false;
  rewards.GetRnadomRewardValue(level);
  rewards.GetRandoMultiValue();
  GameData& player = GameData::Instance();
  // The kind is known only after the draw, so a cash reward for an organic user is dropped here,
  // uncounted.
  if (rewards.RandomRewardType == CubeRewardKind::Cash && player.IsOrganicUser) return false;
  player.GetRandomTimes.AddValue();
  return true;
}

void NumberCtr::SetMaxValueRecord(int level) {
  if (level <= MaxValueRecord) return;
  // Taken before the record is overwritten: going from 6 to 8 gives 2.
  const int levelsGained = level - MaxValueRecord;
  MaxValueRecord = level;
  StoredSettings::Instance().SetInt(keys::kMaxValueRecord, level);

  if (GameData::Instance().IsOrganicUser) return;
  if (!RewardCtr::Instance().CheckIsShowFirstNumberReward(level)) return;
  QueuePopup(GamePanel::FirstRewardPop, std::to_string(levelsGained));
  // This popup does not wait for the end of the step, which goes on underneath it.
  WaitForRewardPopup();
}

void NumberCtr::AddScoreValue(int64_t value) {
  ScoreCtr::Instance().AddScore(value);
  panel_->UpdateScore();
}

void NumberCtr::FinishMergeStep() {
  GameData::Instance().ChangeSkillLimit();
  panel_->UpdateSkillIcon();
  if (!WaitForRewardPopup()) ComposeCubeComplete();
}

// Opens the next queued popup unless one is showing. False when there is none to wait for.
bool NumberCtr::WaitForRewardPopup() {
  AdditiveWorkCtr& queue = AdditiveWorkCtr::Instance();
  IsWaitForCheckCubeMove = queue.running() || queue.RunTask();
  return IsWaitForCheckCubeMove;
}

void NumberCtr::DoCheckAdditiveTask() {
  if (!WaitForRewardPopup()) ComposeCubeComplete();
}

void NumberCtr::ComposeCubeComplete() { InvokeStep("CheckCubeMove", &NumberCtr::CheckCubeMove); }

void NumberCtr::CheckCubeMove() {
  // Rows are counted, not cubes: one cube rising 1 row and another rising 2 give 3, and their
  // reports take off 1 and 2.
  moveCount_ = MarkRises(CubeData);
  if (moveCount_ == 0) {
    InvokeStep("CheckComposeCube", &NumberCtr::CheckComposeCube);
    return;
  }
  // The copy must exist before the animation starts, because MoveCubeData records into it and
  // value() throws when it is empty.
  InitTempCubeData();
  DoMoveCube();
  Log::Debug(fmt::format("-----------------TotalMoveCount :{}", moveCount_));
}

void NumberCtr::InitTempCubeData() { TempCubeData = CubeData.WorkingCopy(); }

void NumberCtr::DoMoveCube() { panel_->DoMoveCube(); }

// A lower cube never rises less far than one above it, and equal flights end in the order they
// began, so a column's cubes report from the top down, as RecordRise needs.
void NumberCtr::MoveCubeData(int x, int y, int moveValue) {
  const CubeMessage& arrived = RecordRise(CubeData.At(x, y), TempCubeData.value());
  panel_->GetCube(x, arrived.PosY).UpdateCube(arrived);
  moveCount_ -= moveValue;
  Log::Debug(fmt::format("{}-{} moveCount : {}", x, y, moveCount_));
  if (moveCount_ == 0) InvokeStep("MoveCubeEnd", &NumberCtr::MoveCubeEnd);
}

void NumberCtr::MoveCubeEnd() {
  UpdateCubeDataAfterMove();
  panel_->UpdateAllCubes();
  CheckComposeCube();
}

void NumberCtr::UpdateCubeDataAfterMove() { CubeData = TempCubeData.value().WorkingCopy(); }

void NumberCtr::DoRecheckComposeEnd() {
  // The flag is set again only when the sequence ends, so merges found after the recheck do not
  // earn another one: the next empty detection ends the move.
  if (needRecheck_) {
    needRecheck_ = false;
    CheckCubeMove();
    return;
  }
  panel_->UpdateAllCubes();
  ComposeAndMoveEnd();
}

void NumberCtr::ComposeAndMoveEnd() {
  needRecheck_ = true;
  ResetAllCubeState();
  ResumeGame();
  DisarmSkill();
  if (!IsShowNextCube) panel_->SetNextFinger(true);
  ScoreCtr::Instance().SetMaxCombo(comboCount_);
  DeemMissionCtr& missions = DeemMissionCtr::Instance();
  if (!GameData::Instance().IsOrganicUser && missions.IsStartMission == 1) {
    missions.CheckIsMissionComplete(true);
  }
  CheckShowWarning();
  // This comes last because it lifts the hold on the store, so whatever the calls above have
  // stored is committed together with the board.
  SaveLocalData();
}

void NumberCtr::ResumeGame() { TouchCtr::Instance().IsShot = false; }

void NumberCtr::ResetAllCubeState() {
  for (CubeMessage& cell : CubeData.cells()) cell.ClearMoveMarks();
}

void NumberCtr::CheckShowWarning() {
  // Five cubes in a column are still quiet and six set the warning off; IsShowWarning keeps a
  // standing warning from being shown again after the next move.
  if (CubeData.TallestColumn() <= kSafeColumnHeight) {
    SwitchWarningOff();
  } else if (!IsShowWarning) {
    IsShowWarning = true;
    panel_->ShowWarning();
  }
}

void NumberCtr::SwitchWarningOff() {
  IsShowWarning = false;
  panel_->HideWarning();
}

}  // namespace plinkora::game
