#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/player/skill_kind.h"
#include "game/board/rules/board.h"
#include "game/board/rules/board_timings.h"
#include "platform/core/engine_owned.h"
#include "platform/media/sprite.h"
#include "platform/scene/behaviour.h"

namespace plinkora::game {

class NumberBoardPop;
struct LocalCubeMessage;

// Runs the game on the board. It holds the board and applies the rules to it one step at a time;
// the window on the same node animates each step and calls back when the animation ends.
//
// A move sequence begins with a landing, a hammer blow or a rearrange, and input stays locked
// until it ends:
//
//   detection --found--> merge step --> reward popups --> gravity --> detection ...
//   detection --none---> the first time, gravity once more; the second time, the end
//
// Each group of operations below has a source file of its own.
class NumberCtr : public Behaviour {
 public:
  // The side of a cube, and the distance between cells.
  static constexpr int CubeLength = 120;
  static constexpr int CubeSkinCount = 18;
  // Merges raise MaxNumberLevel only to levels below this one.
  static constexpr int MaxLevelLimit = 9;
  // The lifetime shots for which the next cube is shown free.
  static constexpr int nextOriTime = 10;
  static constexpr int kFastSpeed = 1;

  // Throws until the board has woken.
  static NumberCtr& Instance() { return *EngineOwned<Handle<NumberCtr>>(); }

  // The start of play, the saved game, and questions about the board.

  // Resumes the saved game or begins a new one. Once a run; later games come from NextGame.
  void StartGame();
  // Stores the board, and ends the hold that the move's start put on the store: whatever the move
  // spent, reached and won on the way is committed with the board, in one transaction, and a game
  // killed in the middle of a move comes back before all of it.
  void SaveLocalData();
  void SetStartShootState(bool state);
  // A game is running, and its board is saved.
  bool isStartShoot() const { return isStartShoot_; }
  void SetNextCubeShow(bool state);
  void SetSingleSpeed();
  void SetDoubleSpeed();
  int GetGameSpeed() const { return gameSpeed_; }
  const BoardTimings& timings() const;
  // Levels beyond the skins wear the nearest one.
  const SpriteRef& SkinOfLevel(int level) const;

  int GetReelActiveCubeCount(int column) const { return CubeData.ActiveCount(column); }
  // The levels of the cubes that face the shooter, leaving out those too high to be shot.
  std::vector<int> GetTopNumberValues() const;
  int GetCurrentMaxNumberLevel() const { return CubeData.HighestLevel(); }
  int64_t GetAllCubeValue() const { return CubeData.TotalValue(); }
  void SetCubeActiveState(int x, int y, bool state) { CubeData.At(x, y).IsActive = state; }
  void UpdateAllCubes();

  // Shots.

  // Both aim: at the start of a press, and while it is dragged.
  void SetShootCubePos(int column) { MoveShootCube(column); }
  void MoveShootCube(int column);
  void ShootCube(int column);
  // Writes the shot into its cell. False when the column is full, which ends or halts the game.
  bool SetCubeDataAfterShoot(int x, int y);
  // The next cube moves up, and a new one is drawn.
  void GetNewShootData();
  // Takes back the last shot: the board, the two cubes and the score, but nothing else.
  void RevokeShootData();

  // The move sequence.

  void CheckComposeCube();
  // A marked cube has finished its part of the merge step: a target is kept, a mover is not.
  void ComposeCubeData(int x, int y, bool keep);
  // A queued reward popup has closed.
  void DoCheckAdditiveTask();
  // The cube that was in this cell has finished rising.
  void MoveCubeData(int x, int y, int moveValue);

  // Skills.

  void DoUseWildSkill();
  void RefreshCube();
  // The cube that was in this cell has reached its new place.
  void DoRefreshCube(int x, int y);
  void HammerClickCube(int x, int y);

  // The end of a game.

  // Counts the cubes left into the score, then opens the result.
  void GetAllScoreAfterGameOver();
  void ShowResultPanel();
  // The revive: the bottom rows vanish, and play goes on.
  void ShowTryAgainEffect();
  void NextGame();

  Board CubeData;
  CubeMessage ShootCubeData;
  CubeMessage NextCubeData;
  // New cubes are drawn from the levels below it.
  int MaxNumberLevel = 5;
  // The highest level ever made.
  int MaxValueRecord = 0;
  bool IsShowNextCube = false;
  bool IsShowWarning = false;
  // Play waits for the queued reward popups.
  bool IsWaitForCheckCubeMove = false;

 private:
  struct UndoSnapshot {
    Board lastCubeData;
    int lastShootCubeData = 0;
    int lastNextCubeData = 0;
    int64_t lastScoreData = 0;
  };

  void Awake() override;
  void Start() override;
  void InitCubeSkin();
  void BeginFirstGame();
  bool LoadLocalData();
  void Resume(const LocalCubeMessage& saved);
  void InitCubes();
  void InitShootCubes();
  void InitGameState(bool next);

  void CountShot();
  void StopAtFullColumn();

  void DoComposeCube();
  void CollectReward(CubeMessage& cell);
  void ResolveTarget(CubeMessage& target);
  bool CheckComposeRewardPanel(int level);
  void SetMaxValueRecord(int level);
  void AddScoreValue(int64_t value);
  void FinishMergeStep();
  bool WaitForRewardPopup();
  void ComposeCubeComplete();
  void CheckCubeMove();
  void InitTempCubeData();
  void DoMoveCube();
  void MoveCubeEnd();
  void UpdateCubeDataAfterMove();
  void DoRecheckComposeEnd();
  void ComposeAndMoveEnd();
  void ResetAllCubeState();
  void CheckShowWarning();
  void SwitchWarningOff();
  void InvokeStep(std::string_view name, void (NumberCtr::*step)());

  // From a shot or a skill on, nothing is committed until SaveLocalData stores the board. A prize
  // paid on the way would otherwise stay after a kill, beside the board from before the move that
  // still holds the cube that carried it, and be paid again when the move is made again.
  void HoldStoreForMove();
  bool BeginSkill(SkillKind skill, const std::string& event);
  void DisarmSkill();
  void ChangeShootCubeToWildCube();
  void RefreshEnd();
  Task<> DoDestroyCubeByHammer(int x, int y);

  Task<int64_t> VanishRow(int row);
  Task<> DoGetBoardScore();
  Task<> DoShowTryAgainEffect();
  void PlayAgain();
  void DoInitCubeDataAfterGameOver(int rows);
  static void ResumeGame();

  Handle<NumberBoardPop> panel_;
  std::map<int, SpriteRef> CubeBackDic;
  // The board that a gravity step is building, or that a rearrange reads from.
  std::optional<Board> TempCubeData;
  std::optional<UndoSnapshot> undo_;
  // What the running step still waits for: cells to resolve, rows to rise, cubes to arrive.
  int composeCount_ = 0;
  int moveCount_ = 0;
  int refreshCount_ = 0;
  // Targets resolved since the last counted shot or skill.
  int comboCount_ = 0;
  int gameSpeed_ = 0;
  bool isStartShoot_ = false;
  bool canRevive_ = false;
  bool needRecheck_ = true;
  bool storeHeld_ = false;
};

}  // namespace plinkora::game
