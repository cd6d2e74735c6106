/*
 * Drives the skill buttons, the explaining bar and the mask that sets off the usable part of the
 * board. ShowSkillBar decides what a tap on a skill does; when the skill can be used, it arms
 * TouchCtr, raises the fitting canvases above the mask and opens the bar. ClickHammer and
 * ClickWild take the mask down again once the skill is spent and refresh the counts and cooldowns,
 * which are read from GameData.
 */
#include <string>

#include <fmt/format.h>

#include "game/board/player/game_data.h"
#include "game/board/shell/lang_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/view/number_board_pop.h"
#include "game/board/view/skill_bar.h"
#include "game/board/view/touch_ctr.h"
#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

// The canvases that can be raised above the skill mask.
constexpr std::string_view kShooterPath = "Board/BottomBoard/CubeShootNode";
constexpr std::string_view kBoardPath = "Board/CubeBoard";
constexpr std::string_view kCubesPath = "Board/CubeBoard/Reels";
constexpr std::string_view kTouchAreaPath = "TouchArea";

// Values are passed in the order wild, refresh, hammer, and a kind that is neither of the first
// two gets the hammer's.
template <class T>
T Pick(SkillKind skill, T wild, T refresh, T hammer) {
  return skill == SkillKind::Wild ? wild : skill == SkillKind::Refresh ? refresh : hammer;
}

// From 0, just used, to 1, ready.
float CooledShare(SkillKind skill) {
  const GameConfig& config = GameConfig::Instance();
  const int base =
      Pick(skill, config.WildLimitBase, config.RefreshLimitBase, config.HammerLimitBase);
  const int left = GameData::Instance().CheckCanLockSkill(skill);
  // With a base of 10 steps and 3 left, the share is 1 - 3 / 10 = 0.7. A base of zero means no
  // cooldown and counts as ready, which also avoids dividing by zero.
  return base > 0 ? 1.f - static_cast<float>(left) / static_cast<float>(base) : 1.f;
}

}  // namespace

Node& NumberBoardPop::SkillButton(SkillKind skill) const {
  return *Pick(skill, wild_, refresh_, hammer_);
}

void NumberBoardPop::UpdateSkillValue() {
  for (const SkillKind skill : kSkillKinds) {
    const Node& button = SkillButton(skill);
    const int charges = GameData::Instance().SkillCharges(skill);
    button.At<Text>("Chance/Value").SetText(std::to_string(charges));
    // The count and the AD mark exclude each other: one charge shows the count, none shows the
    // mark.
    button.At("Chance").SetActive(charges > 0);
    button.At("AD").SetActive(charges <= 0);
  }
}

void NumberBoardPop::UpdateSkillIcon() {
  for (const SkillKind skill : kSkillKinds) {
    Node& limit = SkillButton(skill).At("limit");
    limit.SetActive(GameData::Instance().CheckCanLockSkill(skill) > 0);
    limit.At<Image>("Bar").SetFillAmount(CooledShare(skill));
  }
}

void NumberBoardPop::ShowSkillBar(SkillKind skill) {
  // The checks run in order of precedence. While the board is busy the tap is dropped; a skill
  // still cooling down only shows the steps left; a usable one is armed; otherwise UtilsPop opens
  // with the skill's number as its argument.
  if (TouchCtr::Instance().IsShot) return;
  const GameData& player = GameData::Instance();
  if (const int stepsLeft = player.CheckCanLockSkill(skill); stepsLeft > 0) {
    const auto& words = LangCtr::Instance().Message.Merge;
    TipCtr::Instance().DoGameTip(fmt::format("{}{}{}", words.at(0), stepsLeft, words.at(1)));
  } else if (player.CheckCanUseSkill(skill)) {
    TouchCtr::Instance().SetSkillState(skill);
    ShowSkillMask(skill);
    SetSkillBarShown(true);
    skillBar_->InitBar(skill);
  } else {
    UICtr::Instance().Show(GamePanel::UtilsPop, std::to_string(static_cast<int>(skill)));
  }
}

void NumberBoardPop::HideSkillBar() { SetSkillBarShown(false); }

void NumberBoardPop::SetSkillBarShown(bool shown) {
  skillBar_->node().SetActive(shown);
  // The main panel may be absent, in which case only the bar itself is switched.
  if (const Handle<MainPop> main = UICtr::Instance().GetMainPanel()) main->CoverRowGuides(shown);
}

void NumberBoardPop::SetRaised(std::string_view path, bool raised) {
  node().At<Canvas>(path).SetOverrideSorting(raised);
}

void NumberBoardPop::ShowSkillMask(SkillKind skill) {
  UICtr::Instance().GetMainPanel()->SetSkillMaskState(true);
  // Each skill raises just what the player has to touch or see: the hammer needs the cubes alone,
  // while the wild also needs the shooter and the touch area.
  switch (skill) {
    case SkillKind::Wild:
      for (const auto path : {kShooterPath, kBoardPath, kTouchAreaPath}) SetRaised(path, true);
      break;
    case SkillKind::Refresh:
      SetRaised(kBoardPath, true);
      break;
    case SkillKind::Hammer:
      SetRaised(kCubesPath, true);
      break;
  }
}

void NumberBoardPop::HideSkillMask() {
  UICtr::Instance().GetMainPanel()->SetSkillMaskState(false);
  for (const auto path : {kShooterPath, kBoardPath, kCubesPath}) SetRaised(path, false);
}

void NumberBoardPop::ClickHammer(Vec2 worldPosition) {
  // The skill is already acting, so the way to cancel it goes first.
  skillBar_->HideClose();
  HideSkillMask();
  auto& blow = node().At<ClipPlayer>("Board/BottomBoard/HammerEffect");
  blow.node().SetWorldPosition(worldPosition);
  blow.node().SetActive(true);
  blow.Play(0, "hammer", false);
  // The button is refreshed only when the blow has finished, unlike in ClickWild, which does it at
  // once. The lambda captures the component itself and not a local, so it may outlive this call.
  blow.onComplete.Resubscribe(*this, [this, &blow](const ClipEntry&) {
    blow.node().SetActive(false);
    UpdateSkillValue();
    UpdateSkillIcon();
  });
}

void NumberBoardPop::ClickWild() {
  skillBar_->HideClose();
  HideSkillMask();
  UpdateSkillValue();
  UpdateSkillIcon();
}

void NumberBoardPop::SetCompose(Vec2 screenPosition) {
  // The pointer gives screen coordinates, while the node is placed in world space, so the position
  // is converted first.
  wild_->SetWorldPosition(Screen::Instance().ScreenToWorld(screenPosition));
}

void NumberBoardPop::SetHammer(Vec2 screenPosition) {
  hammer_->SetWorldPosition(Screen::Instance().ScreenToWorld(screenPosition));
}

}  // namespace plinkora::game
