/*
 * Drives two displays over one set of multiples. MultiMeter moves a hand, either sweeping sideways
 * until StopLoopMove or swinging like a needle to a chosen cell, and Update highlights the label
 * under it. Multi instead scrolls the cells themselves past a fixed place and stops after a share
 * of a round that depends on the target. Init has to come first, since it finds the nodes and sets
 * the target. The routines wait by time and not by tween, so each wait must match its tween.
 */
#include "game/board/effects/multi.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "game/board/shell/sound_ctr.h"
#include "platform/scene/fields.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr int kCellCount = 5;
constexpr int kMiddleCell = 2;
constexpr int kPerMille = 1000;
// The x at which each cell but the first begins.
constexpr std::array kCellStarts{-130.f, -45.f, 45.f, 130.f};

constexpr Vec2 kHandRest{0.f, -50.f};
constexpr float kSweepReach = 170.f;
constexpr float kFirstSweepSeconds = 0.4f;
constexpr float kSweepSeconds = 1.f;

constexpr float kWindUpSeconds = 0.12f;
constexpr float kFirstSwingSeconds = 0.3f;
constexpr float kSwingSlowingSeconds = 0.08f;
// The needle's angles: a cell ends below `end`, and reaches `halfWidth` from its middle.
struct NeedleCell {
  float end;
  float middle;
  float halfWidth;
};
// Sorted by `end`, because the search takes the first cell that ends above the angle. The last one
// has no upper limit.
constexpr std::array<NeedleCell, kCellCount> kNeedleCells{{
    {-12.5f, -16.f, 3.5f},
    {-4.5f, -9.f, 4.f},
    {4.5f, 0.f, 4.5f},
    {12.5f, 9.f, 4.f},
    {HUGE_VALF, 16.f, 3.5f},
}};

constexpr float kWindUpOvershoot = 0.6f;

}  // namespace

void MultiMeter::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("maxRotation", maxRotation);
  fields.Add("linerRound", linerRound);
}

// Init may come before the meter has woken; the labels' own colour is read only the first time.
void MultiMeter::FindParts() {
  if (multiHand_ != nullptr) return;
  cells_ = node().ListChildren();
  multiHand_ = &node().At("Hand");
  allNumber_ = &node().At("Number");
  numberColor_ = allNumber_->Child(0).Get<Text>().color();
}

void MultiMeter::Init(const std::vector<int>& multiples) {
  FindParts();
  for (int i = 0; i < allNumber_->childCount(); ++i) {
    // Multiples come in thousandths and lose their fraction: 2000 and 2500 both show as x2. Fewer
    // multiples than labels make at() throw.
    const int multiple = multiples.at(static_cast<size_t>(i)) / kPerMille;
    allNumber_->Child(i).Get<Text>().SetText(fmt::format("x{}", multiple));
  }
  multiHand_->SetLocalPosition(kHandRest);
  // Lets Update start colouring; before this the part pointers may still be null.
  needSetColor_ = true;
}

void MultiMeter::Init(int target, const std::vector<int>& multiples) {
  Init(multiples);
  const auto cell = static_cast<size_t>(target);
  // Cells 0 to 2 are approached from one end of the swing and 3 and 4 from the other, so each half
  // has its own list of turns. Swing makes the same split.
  aimRotation_ = target <= kMiddleCell ? aimRotationList2.at(cell) : aimRotationList.at(cell);
  aimIndex_ = target;
}

void MultiMeter::Update() {
  if (!needSetColor_) return;
  const int selected = GetHandIndex();
  for (int i = 0; i < allNumber_->childCount(); ++i) {
    allNumber_->Child(i).Get<Text>().SetColor(i == selected ? highlight_ : numberColor_);
  }
}

int MultiMeter::GetHandIndex() const { return GetHandIndex(multiHand_->localPosition().x); }

int MultiMeter::GetHandIndex(float x) {
  // Counts the starts at or below x: -140 gives 0, -130 already gives 1, 0 gives 2 and 130 gives
  // 4.
  return static_cast<int>(std::ranges::upper_bound(kCellStarts, x) - kCellStarts.begin());
}

float MultiMeter::GetHandDevation(float degrees) {
  // Brings 0 to 360 into the signed range of the table, so 350 becomes -10.
  if (degrees > 180.f) degrees -= 360.f;
  const auto* cell = std::find_if(kNeedleCells.begin(), kNeedleCells.end() - 1,
                                  [degrees](const NeedleCell& each) { return degrees < each.end; });
  // Gives 1 in the middle of a cell, 0 at halfWidth from it, and less than 0 beyond. For -10 the
  // cell's middle is -9 and its half width 4, so the result is 0.75.
  return 1.f - std::abs(degrees - cell->middle) / cell->halfWidth;
}

void MultiMeter::SetOutBonusCell(int index) {
  // Wrapping moves a cell one cell width further than a full round, so it has to show the value of
  // the cell before it. The first cell takes the last one's.
  const Node* before = index == 0 ? cells_.back() : cells_.at(static_cast<size_t>(index - 1));
  Text& value = cells_.at(static_cast<size_t>(index))->At<Text>("Value");
  value.SetText(before->At<Text>("Value").text());
}

void MultiMeter::Halt() {
  // Stopping only the tween would let the routine start the next leg, and stopping only the
  // routine would let the current leg run out. This also ends a running Swing or DoRun.
  StopAllRoutines();
  loopTweener_.Kill();
}

void MultiMeter::StartLoopMove() {
  Halt();
  isLoop_ = true;
  StartRoutine(Sweep());
}

void MultiMeter::StopLoopMove() {
  SoundCtr::Instance().PlaySound("spin");
  isLoop_ = false;
  // The hand stays where it was stopped, so GetHandIndex still tells which cell it is on.
  Halt();
}

Task<> MultiMeter::Sweep() {
  multiHand_->SetLocalPosition(kHandRest);
  auto leg = Slide(kSweepReach, kFirstSweepSeconds);
  co_await leg;
  for (float end = -kSweepReach; isLoop_; end = -end) {
    leg = Slide(end, kSweepSeconds);
    co_await leg;
  }
}

Task<> MultiMeter::Slide(float x, float seconds) {
  loopTweener_ = Tween::LocalMoveX(*multiHand_, x, seconds).Ease(Easing::Linear);
  return WaitForSeconds(seconds);
}

void MultiMeter::StartRotate(Action callback) { StartRoutine(Swing(std::move(callback))); }

Task<> MultiMeter::Swing(Action callback) {
  float seconds = kFirstSwingSeconds;
  auto turn = Turn(-maxRotation, kWindUpSeconds);
  co_await turn;
  turn = Turn(2.f * maxRotation, seconds);
  co_await turn;

  // The needle stands at the left. Each swing back to the right is slower than the last.
  const bool fromRight = aimIndex_ <= kMiddleCell;
  // Each swing goes from one end to the other. With linerRound at 2, five swings end at the right
  // and four at the left, the end from which the last turn starts.
  const int swings = 2 * linerRound + (fromRight ? 1 : 0);
  for (int swing = 0; swing < swings; ++swing) {
    const bool toRight = swing % 2 == 0;
    if (toRight) seconds += kSwingSlowingSeconds;
    turn = Turn((toRight ? -2.f : 2.f) * maxRotation, seconds);
    co_await turn;
  }

  // The last turn takes longer the more cells it crosses. For cell 1 and linerRound 2, three
  // slowed swings bring seconds to 0.54 and there are 3 cells to go, so it lasts 0.64 * 3 / 2 =
  // 0.96 seconds.
  const int cellsToGo = fromRight ? kCellCount - 1 - aimIndex_ : aimIndex_ + 1;
  turn =
      Turn(aimRotation_, (seconds + 0.1f) * static_cast<float>(cellsToGo) / 2.f, Easing::OutCubic);
  co_await turn;
  if (callback) callback();
}

Task<> MultiMeter::Turn(float degrees, float seconds, Easing easing) {
  // Relative turns add up, so each one must have finished before the next begins.
  Tween::Rotate(*multiHand_, degrees, seconds).Relative().Ease(easing);
  return WaitForSeconds(seconds);
}

void Multi::DeclareFields(Fields& fields) {
  MultiMeter::DeclareFields(fields);
  fields.Add("TotalWidth", TotalWidth);
  fields.Add("CellWidth", CellWidth);
  fields.Add("accelerateRound", accelerateRound);
  fields.Add("deccelerateRound", deccelerateRound);
  fields.Add("normalMoveRound", normalMoveRound);
  fields.Add("accelerateDeltaTime", accelerateDeltaTime);
  fields.Add("deccelerateDeltaTime", deccelerateDeltaTime);
  fields.Add("linerDeltaTime", linerDeltaTime);
  fields.Add("cellEdge", cellEdge);
  fields.Add("bounous", bounous);
  fields.Add("bounceRate", bounceRate);
}

void Multi::StartRun(Action callback) {
  // DoRun counts this down to 0, so every run needs it set again.
  LinerRound = normalMoveRound;
  StartRoutine(DoRun(std::move(callback)));
}

Task<> Multi::DoRun(Action callback) {
  const auto roundsUp = static_cast<float>(accelerateRound);
  Scroll(roundsUp, accelerateDeltaTime * roundsUp, cellEdge).Ease(Easing::InBack, kWindUpOvershoot);
  auto phase = WaitForSeconds(accelerateDeltaTime * roundsUp);
  co_await phase;

  for (; LinerRound > 0; --LinerRound) {
    Scroll(1.f, linerDeltaTime, cellEdge).Ease(Easing::Linear);
    phase = WaitForSeconds(linerDeltaTime);
    co_await phase;
  }

  // The callback comes after the whole rounds, while the last bounce is still settling.
  const auto wholeRounds = static_cast<float>(deccelerateRound);
  // Each cell is a fifth of a round: with deccelerateRound at 2 and target 3 the row travels 2.6
  // rounds.
  const float roundsDown = wholeRounds + static_cast<float>(aimIndex()) / kCellCount;
  // The wider edge leaves room for the overshoot of the bounce. ShiftCells wraps in one direction
  // only, so a cell that wrapped during the overshoot could not come back.
  Scroll(roundsDown, deccelerateDeltaTime * roundsDown, cellEdge + bounous)
      .Ease(Easing::OutBack, bounceRate);
  phase = WaitForSeconds(deccelerateDeltaTime * wholeRounds);
  co_await phase;

  EndRun();
  if (callback) callback();
}

// The cells move by each frame's share of the way, so that one that has wrapped stays wrapped.
Tween Multi::Scroll(float rounds, float seconds, float wrapEdge) {
  const float distance = rounds * static_cast<float>(TotalWidth);
  return Tween::Value(*this, 0.f, distance, seconds,
                      [this, wrapEdge, moved = 0.f](float travelled) mutable {
                        // The tween reports the total so far: after 10 and then 25, the cells
                        // shift by 10 and then by 15.
                        ShiftCells(travelled - moved, wrapEdge);
                        moved = travelled;
                      });
}

void Multi::ShiftCells(float distance, float wrapEdge) {
  for (int index = 0; Node * cell : cells()) {
    Vec2 position = cell->localPosition() + Vec2(distance, 0.f);
    if (position.x > wrapEdge) {
      // Subtracting, instead of placing the cell at a fixed start, keeps what it had run past the
      // edge, so the spacing stays even.
      position.x -= static_cast<float>(TotalWidth + CellWidth);
      SetOutBonusCell(index);
    }
    cell->SetLocalPosition(position);
    ++index;
  }
}

}  // namespace plinkora::game
