/*
 * Finds the parts of the play window and passes each board-wide step on to the columns, which pass
 * it to their cubes. InitPanelComponents has to run before the listeners are set, because they use
 * the nodes it finds. InitCubes has to run before any call that reaches a cube, because it fills
 * the list of columns.
 */
#include "game/board/view/number_board_pop.h"

#include "game/board/player/score_ctr.h"
#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/utils.h"
#include "game/board/view/number.h"
#include "game/board/view/skill_bar.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

// Together these make a count of 10 × 0.02 = 0.2 seconds, however large the amount is.
constexpr int kScoreCountSteps = 10;
constexpr float kScoreStepSeconds = 0.02f;

// Resetting the place and scale centres the effect on its new cube, whatever it had under the old
// one.
void Attach(Node& effect, Node& cube) {
  effect.SetParent(&cube, Keep::LocalPlacement);
  effect.SetLocalPosition({});
  effect.SetLocalScale(1.f);
}

}  // namespace

// The result is dereferenced unchecked, so the window must already be in the registry.
NumberBoardPop& NumberBoardPop::Registered() {
  return *UICtr::Instance().GetPanel<NumberBoardPop>(GamePanel::NumberBoardPop);
}

void NumberBoardPop::InitPanelComponents() {
  const Node& board = node().At("Board/CubeBoard");
  CubeLightNode = &board.At("BoardLight");
  Warning = &board.At("Warning");
  shootOriTrans_ = &board.At("ShootOriTrans");
  DropEffect = &board.At<ClipPlayer>("DropEffect");

  const Node& bottom = node().At("Board/BottomBoard");
  CubeShootNode = &bottom.At("CubeShootNode");
  CubeNextNode = &bottom.At("NextCubeNode");
  CubeNextADNode = &bottom.At("NextADNode");
  hammer_ = &bottom.At("AllSkill/HammerNode/Hammer");
  wild_ = &bottom.At("AllSkill/ComposeNode/Compose");
  refresh_ = &bottom.At("AllSkill/RefreshNode/Refresh");
  skillBar_ = &bottom.At<SkillBar>("SkillBar");
  WildEffect = &CubeShootNode->At<ClipPlayer>("WildEffect");

  Score = &node().At<Text>("ScoreNode/Score");
  PopUpBase::InitPanelComponents();
}

void NumberBoardPop::InitEventListener() {
  PopUpBase::InitEventListener();
  SetEventListener(CubeNextADNode->At<Button>("BG"),
                   [] { UICtr::Instance().Show(GamePanel::NextNumberPop); });
  for (const SkillKind skill : kSkillKinds) {
    // The skill is captured by value, since the loop variable is gone when the button is pressed.
    SetEventListener(SkillButton(skill).Get<Button>(), [this, skill] { ShowSkillBar(skill); });
  }
}

void NumberBoardPop::InitCubes() {
  // Emptying the list first lets this run again without doubling the columns.
  allReel_.clear();
  const Node& reels = node().At("Board/CubeBoard/Reels");
  for (int column = 0; column < reels.childCount(); ++column) {
    allReel_.push_back(&reels.Child(column).Get<NumberReel>());
    allReel_.back()->InitCubes(column);
  }
  // The queue is emptied before every label is handed back, or a second run would queue labels
  // twice.
  allHUD_ = {};
  for (Node* label : node().At("Board/CubeBoard/AllHUD").ListChildren()) HIdeHUD(*label);
}

Number& NumberBoardPop::GetCube(int column, int row) const {
  // A bad column throws, whereas a row too large is clamped by the reel.
  return allReel_.at(static_cast<size_t>(column))->GetCube(row);
}

Vec2 NumberBoardPop::GetCubePos(int column, int row) const {
  return GetCube(column, row).node().WorldPosition();
}

void NumberBoardPop::UpdateAllCubes() {
  for (const NumberReel* reel : allReel_) reel->UpdateAllCubes();
}

void NumberBoardPop::DoComposeCube() {
  for (const NumberReel* reel : allReel_) reel->DoComposeCube();
}

void NumberBoardPop::DoMoveCube() {
  for (const NumberReel* reel : allReel_) reel->DoMoveCube();
}

void NumberBoardPop::RefreshCubes() {
  for (const NumberReel* reel : allReel_) reel->RefreshCubes();
}

// Swaps the two cells' effects, so each cell still has exactly one for later lookups. A cube that
// rose two rows from row 4 takes its flash to row 2, and row 2's effect goes to row 4.
void NumberBoardPop::ChangeCubeComposeEffect(int column, int row, int moveValue) {
  Node& from = GetCube(column, row).node();
  Node& to = GetCube(column, row - moveValue).node();
  // Taken before the swap starts: afterwards `from` holds two children called "Effect", and the
  // lookup could find the wrong one.
  Node& travelling = from.At("Effect");
  Attach(to.At("Effect"), from);
  Attach(travelling, to);
}

void NumberBoardPop::UpdateScore() {
  Score->SetText(Utils::GetNumberByThousand(ScoreCtr::Instance().Score));
}

void NumberBoardPop::ShowScoreAddEffect(int64_t start, int64_t add) {
  // An earlier, longer count would finish last and leave its smaller total on show.
  StopRoutine(scoreCount_);
  scoreCount_ = StartRoutine(BehaviourTools::Instance().DoLongNumberEffect(
      *Score, start, add, {}, 0.f, kScoreCountSteps, kScoreStepSeconds));
}

void NumberBoardPop::SetFinger(bool shown) { node().At("Board/CubeBoard/finger").SetActive(shown); }

void NumberBoardPop::SetNextFinger(bool shown) { CubeNextADNode->At("finger").SetActive(shown); }

}  // namespace plinkora::game
