#include <algorithm>

#include "game/board/player/game_data.h"
#include "game/board/player/score_ctr.h"
#include "game/board/rules/number_ctr.h"
#include "game/board/view/number.h"
#include "game/board/view/number_board_pop.h"
#include "game/screens/registry/ui_ctr.h"

namespace plinkora::game {
namespace {

constexpr float kVanishSeconds = 0.1f;
constexpr float kResumeSeconds = 0.3f;
constexpr int kEverySkill = -1;

}  // namespace

// The shot into the full column still holds the store, so the end is committed only with the
// result's prize and the next game: one killed while its cubes are counted or its result is offered
// comes back at its last move, and so does the prize.
void NumberCtr::ShowResultPanel() {
  SetStartShootState(false);
  GetAllScoreAfterGameOver();
}

void NumberCtr::GetAllScoreAfterGameOver() {
  SwitchWarningOff();
  StartRoutine(DoGetBoardScore());
}

// Takes a row's cubes away one by one, and gives the sum of their values.
Task<int64_t> NumberCtr::VanishRow(int row) {
  int64_t sum = 0;
  for (int x = 0; x < CubeData.columns(); ++x) {
    CubeMessage& cell = CubeData.At(x, row);
    if (!cell.IsActive) continue;
    sum += cell.NumericValue();
    cell.IsActive = false;
    panel_->GetCube(x, row).ShowDestroyEffect();
    auto pause = WaitForSeconds(kVanishSeconds);
    co_await pause;
  }
  co_return sum;
}

Task<> NumberCtr::DoGetBoardScore() {
  for (int row = CubeData.rows() - 1; row >= 0; --row) {
    auto vanish = VanishRow(row);
    const int64_t sum = co_await vanish;
    panel_->ShowScoreAddEffect(ScoreCtr::Instance().Score, sum);
    AddScoreValue(sum);
  }
  UICtr::Instance().Show(GamePanel::ResultPop);
}

void NumberCtr::ShowTryAgainEffect() { StartRoutine(DoShowTryAgainEffect()); }

Task<> NumberCtr::DoShowTryAgainEffect() {
  const int topRow = std::max(0, CubeData.rows() - GameConfig::Instance().ReviveRaws);
  for (int row = CubeData.rows() - 1; row >= topRow; --row) {
    auto vanish = VanishRow(row);
    co_await vanish;
  }
  PlayAgain();
}

// A revive that a video paid for is stored at once: a game killed before its next move must not
// come back at the full board, with the offer to be paid for again.
void NumberCtr::PlayAgain() {
  canRevive_ = false;
  SwitchWarningOff();
  DoInitCubeDataAfterGameOver(GameConfig::Instance().ReviveRaws);
  GameData::Instance().ReviveTimes.AddValue();
  SaveLocalData();
}

// Cubes hang from the top, so clearing the bottom rows leaves no gap to close.
void NumberCtr::DoInitCubeDataAfterGameOver(int rows) {
  CubeData.ClearBottomRows(rows);
  panel_->UpdateAllCubes();
  InitShootCubes();
  panel_->ResetShootAndNextCube();
  Invoke("ResumeGame", kResumeSeconds, &ResumeGame);
}

void NumberCtr::NextGame() {
  GameData::Instance().InitSkilllimit(kEverySkill);
  panel_->UpdateSkillIcon();
  ScoreCtr::Instance().ResetScore();
  InitGameState(false);
  panel_->UpdateScore();
  DoInitCubeDataAfterGameOver(CubeData.rows());
  SaveLocalData();
}

}  // namespace plinkora::game
