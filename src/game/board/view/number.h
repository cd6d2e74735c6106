#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/board/rules/cube_message.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/node.h"

namespace plinkora {
class Image;
class Text;
}  // namespace plinkora

namespace plinkora::game {

// Which record a cube widget draws.
enum class CubeState { Cell, Shoot, Next };

// One cube on screen. A board widget never changes cell: it flies only as an animation, reports
// to the rules, and is put back while the widget at the destination draws the cube.
class Number : public Behaviour {
 public:
  void InitPosition(int x, int y);
  void SetState(CubeState state) { cubeState_ = state; }
  CubeState cubeState() const { return cubeState_; }
  CubeMessage GetCubeData() const;

  // Draws the widget's own record.
  void UpdateCube();
  // Draws any record, always in the skin of its level.
  void UpdateCube(const CubeMessage& record);
  void UpdateCubeSkin();
  void UpdateReward(const CubeMessage& record);
  void HideAllReward();
  // The badge being shown, or null.
  Node* GetRewardEffectTransform() const;

  // Each of these three does nothing unless the widget's cell is marked for that step.
  void DoComposeCube();
  void DoMoveCube();
  void MoveCubeToRefresh();

  void ShowDestroyEffect();
  // The squash at the end of a shot's flight, which lands the shot.
  void ShowShootScaleEffect();

  // The widget's cell; for the shoot cube, the cell it is flying to.
  int PosX = 0;
  int PosY = 0;

 private:
  struct Badge {
    Node* node = nullptr;
    Vec2 restPosition;
  };

  void Awake() override { FindParts(); }
  void FindParts();
  void DrawFace(const CubeMessage& record);
  Node& ShowBadge(size_t index);
  void RewardScaleEffect();

  void ComposeEnd();
  void DoSpecialCompose();
  void ComposeChangeCube();
  void SpecialComposeEnd() { UpdateCube(); }
  void MoveEnd(int moveValue);
  void MoveCubeRefreshEnd(int x, int y);
  void Fly(int columns, int rows, float seconds, Action onArrival);
  void ReturnToRest();

  CubeState cubeState_ = CubeState::Cell;
  Text* valueText_ = nullptr;
  Image* img_ = nullptr;
  // Cash, coins, a skill and a skin piece; each is made when first needed.
  std::array<Badge, 4> badges_;
  CubeRewardKind effectType_ = CubeRewardKind::None;
};

// One column of the board's cube widgets, which are its children from the top row down.
class NumberReel : public Component {
 public:
  void InitCubes(int index);
  int GetActiveCubeCount() const;
  // A row beyond the last gives the last.
  Number& GetCube(int row) const;

  void DoComposeCube() const { ForEachCube(&Number::DoComposeCube); }
  void DoMoveCube() const { ForEachCube(&Number::DoMoveCube); }
  void UpdateAllCubes() const { ForEachCube(&Number::UpdateCube); }
  void RefreshCubes() const { ForEachCube(&Number::MoveCubeToRefresh); }

 private:
  void ForEachCube(void (Number::*call)()) const;

  std::vector<Number*> allCube_;
  int reelId_ = 0;
};

}  // namespace plinkora::game
