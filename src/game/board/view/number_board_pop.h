#pragma once

#include <cstdint>
#include <queue>
#include <string_view>
#include <vector>

#include "game/board/player/skill_kind.h"
#include "game/board/rules/cube_message.h"
#include "game/screens/registry/pop_up_base.h"

namespace plinkora {
class ClipPlayer;
class Text;
}  // namespace plinkora

namespace plinkora::game {

class Number;
class NumberReel;
class SkillBar;

// The play window: the columns, the shooter, the skill buttons, the score and the board's effects.
// It holds no rule and no game data; NumberCtr, on the same node, tells it what to show.
//
// Each group of operations below has a source file of its own.
class NumberBoardPop : public PopUpBase {
 public:
  // The one in the popup registry.
  static NumberBoardPop& Registered();

  std::string_view PopName() const override { return "NumberBoardPop"; }
  GamePanel PopType() const override { return GamePanel::NumberBoardPop; }

  // The columns and the score.

  void InitCubes();
  // A row beyond the last gives the last.
  Number& GetCube(int column, int row) const;
  Vec2 GetCubePos(int column, int row) const;
  void UpdateAllCubes();
  // Each of these three starts that step's animation on every cube that takes part in it.
  void DoComposeCube();
  void DoMoveCube();
  void RefreshCubes();
  // Lets a merge flash that is still playing travel with the cube that has just risen.
  void ChangeCubeComposeEffect(int column, int row, int moveValue);
  void UpdateScore();
  void ShowScoreAddEffect(int64_t start, int64_t add);
  // The hands that point at the board and at the locked preview.
  void SetFinger(bool shown);
  void SetNextFinger(bool shown);

  // The shooter. Its two widgets exchange roles after every shot.

  void InitShootCubes() { ChangeShootCubeAndNextCube(); }
  void UpdateShootCube();
  // Shows the next cube, or the button that unlocks it.
  void UpdateNextCubeState();
  // Slides the shoot cube under a column and lights that column.
  void MoveShootCube(int column);
  // Puts it there at once.
  void SetShootCubePos(int column);
  void SetShootCubeLight(int column);
  void HideAllCubeLight();
  void ShootCube(int column);
  // Lands the shot in flight.
  void ShootEnd();
  // Shows both widgets in their places of rest.
  void ResetShootAndNextCube();
  // Restores their scales alone.
  void ResetShootCube();
  void SetShootAndNextCubeActive(bool active);
  Vec2 GetShootCubePos() const;

  // Skills.

  // The charges, and the cool-downs.
  void UpdateSkillValue();
  void UpdateSkillIcon();
  // A skill's button was pressed: arms the skill, or shows why it cannot be used.
  void ShowSkillBar(SkillKind skill);
  void HideSkillBar();
  // Dims all but what the skill acts on.
  void ShowSkillMask(SkillKind skill);
  void HideSkillMask();
  // The armed skill has begun to act.
  void ClickHammer(Vec2 worldPosition);
  void ClickWild();
  void ClickRefresh() { ClickWild(); }
  // Move the wild and the hammer button.
  void SetCompose(Vec2 screenPosition);
  void SetHammer(Vec2 screenPosition);

  // Effects.

  // Blinks for as long as the rules keep the warning on.
  void ShowWarning();
  void HideWarning();
  void ShowCombo(int count);
  // Floats the cell's value over it. The label comes back through HIdeHUD.
  void ShowHUD(const CubeMessage& cell);
  void HIdeHUD(Node& label);
  void ShowWildEffect();
  // Flies the badge of the cube in a cell, if it shows one, to the middle of the board.
  void ShowRewardEffect(Vec2 cell);

 private:
  void InitPanelComponents() override;
  void InitEventListener() override;

  float MoveOriginTo(int column);
  void SetSkillBarShown(bool shown);
  void Rise(float length);
  void RiseEnd();
  void RecheckShootEnd();
  bool SetNextShootCube();
  void ChangeNextCubeToShootCube();
  void ChangeShootCubeAndNextCube();
  void ShowDropEffect(Node& parent);
  void StayDropEffect(Vec2 worldPosition);
  void HideDropEffect();

  Node& SkillButton(SkillKind skill) const;
  void SetRaised(std::string_view path, bool raised);

  void ShowFireEffect();
  void FireEffectShowEnd();
  void HideCombo();
  void WildEffectEnd();

  Node* CubeShootNode = nullptr;
  Node* CubeNextNode = nullptr;
  Node* CubeNextADNode = nullptr;
  Node* CubeLightNode = nullptr;
  Node* Warning = nullptr;
  Node* hammer_ = nullptr;
  Node* wild_ = nullptr;
  Node* refresh_ = nullptr;
  // Where a shot starts to rise; it slides sideways with the aim.
  Node* shootOriTrans_ = nullptr;
  SkillBar* skillBar_ = nullptr;
  ClipPlayer* WildEffect = nullptr;
  ClipPlayer* DropEffect = nullptr;
  Text* Score = nullptr;
  std::vector<NumberReel*> allReel_;
  // Empty until play starts.
  Handle<Number> shootCube_;
  Handle<Number> nextCube_;
  Tween shootCubeMoveTw_;
  RoutineId scoreCount_ = RoutineId::None;
  // A shot is in flight.
  bool isShoot_ = false;
  // The idle value labels.
  std::queue<Node*> allHUD_;
};

}  // namespace plinkora::game
