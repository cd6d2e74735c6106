#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/behaviour.h"

namespace plinkora::game {

// A row of five multiples and a hand that sweeps across them, or swings over them as a needle.
// The cell under the hand is highlighted.
class MultiMeter : public Behaviour {
 public:
  // A palette for the five cells. The meter itself highlights in one colour.
  static constexpr std::array<std::string_view, 5> numberSelectColor{
      "#3C3CBF", "#0089C2", "#68B000", "#E16B37", "#D13E32"};
  // The needle's last turn to each cell. It comes from the right for the first three cells and
  // from the left for the other two, so each list is read on its own side of the middle.
  static constexpr std::array aimRotationList{-3.f, -10.f, -18.f, -26.f, -33.f};
  static constexpr std::array aimRotationList2{33.f, 26.f, 18.f, 10.f, 3.f};

  // Labels the cells with multiples given in per mille, and centres the hand.
  void Init(const std::vector<int>& multiples);
  // The same, with the cell that the needle or the reel is to stop at.
  void Init(int target, const std::vector<int>& multiples);

  void StartLoopMove();
  // The hand stays where it is.
  void StopLoopMove();
  void StartRotate(Action callback);

  int GetHandIndex() const;
  static int GetHandIndex(float x);
  // How squarely a needle at that angle points at a cell: 1 in its middle, 0 on its edge.
  static float GetHandDevation(float degrees);
  // Gives a cell the value of the one before it, in a ring.
  void SetOutBonusCell(int index);

  void DeclareFields(Fields& fields) override;

  // The needle's swing in degrees, and its extra swings.
  float maxRotation = 18.f;
  int linerRound = 1;

 protected:
  explicit MultiMeter(Color highlight) : highlight_(highlight) {}

  const std::vector<Node*>& cells() const { return cells_; }
  int aimIndex() const { return aimIndex_; }

 private:
  void Awake() override { FindParts(); }
  void OnEnable() override { needSetColor_ = false; }
  void OnDisable() override { loopTweener_.Kill(); }
  void Update() override;

  void FindParts();
  void Halt();
  Task<> Sweep();
  Task<> Slide(float x, float seconds);
  Task<> Swing(Action callback);
  Task<> Turn(float degrees, float seconds, Easing easing = Easing::Linear);

  Color highlight_;
  Color numberColor_;
  std::vector<Node*> cells_;
  Node* multiHand_ = nullptr;
  Node* allNumber_ = nullptr;
  Tween loopTweener_;
  int aimIndex_ = 0;
  float aimRotation_ = 0.f;
  // The hand sweeps on.
  bool isLoop_ = false;
  bool needSetColor_ = false;
};

// The meter of the reward popups. It can also spin its children past the hand as a reel.
class Multi : public MultiMeter {
 public:
  Multi() : MultiMeter(Color::FromBytes(0xD4, 0x56, 0xF4)) {}

  void StartRun(Action callback);
  void EndRun() {}

  void DeclareFields(Fields& fields) override;

  // One round of the reel, and one cell of it.
  int TotalWidth = 400;
  int CellWidth = 80;
  // The rounds of each phase of a spin, and the seconds that one such round takes.
  int accelerateRound = 1;
  int deccelerateRound = 2;
  int normalMoveRound = 4;
  float accelerateDeltaTime = 1.f;
  float deccelerateDeltaTime = 1.f;
  float linerDeltaTime = 0.25f;
  // A cell beyond this x wraps round; the bounce at the end may take it `bounous` further.
  float cellEdge = 240.f;
  float bounous = 16.f;
  float bounceRate = 0.8f;
  // The linear rounds that the running spin has still to go.
  int LinerRound = 0;

 private:
  Task<> DoRun(Action callback);
  Tween Scroll(float rounds, float seconds, float wrapEdge);
  void ShiftCells(float distance, float wrapEdge);
};

// The meter in red, without the reel.
class MultiReel : public MultiMeter {
 public:
  MultiReel() : MultiMeter(Color::FromBytes(0xFF, 0x5B, 0x5B)) {}
};

}  // namespace plinkora::game
