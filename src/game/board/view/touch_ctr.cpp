/*
 * Polls the pointer once per frame and turns it into actions. Press and Drag only aim; Release
 * fires the shot or spends the armed skill. The touch areas carry their column number as node
 * name, and a column counts only when its area lies on top of the hits. IsShot blocks aiming and
 * firing while a sequence runs. With developerKeys set, some keys open test functions.
 */
#include "game/board/view/touch_ctr.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/board/rules/number_ctr.h"
#include "game/board/shell/game_ctr.h"
#include "game/board/view/number.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/core/strings.h"
#include "platform/io/app_settings.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input.h"

namespace plinkora::game {
namespace {

struct TestPopup {
  GamePanel id;
  std::string_view argument;
};

// What the key Q opens, one for each press.
constexpr std::array<TestPopup, 8> kTestPopups{{
    {GamePanel::RandomPop, "1|3000|0"},
    {GamePanel::FirstRewardPop, "100"},
    {GamePanel::DeemMissionGuidePop},
    {GamePanel::NextNumberPop},
    {GamePanel::RulePop},
    {GamePanel::MarketPop},
    {GamePanel::DeemPop},
    {GamePanel::SkinSettingPop},
}};

bool IsTouchArea(const Node* node) { return node->tag() == "ToucheArea"; }

// The column whose touch area lies on top.
std::optional<int> ColumnOf(const std::vector<Node*>& hits) {
  // Looking only at the topmost node keeps a popup over the board from letting taps through.
  if (hits.empty() || !IsTouchArea(hits.front())) return std::nullopt;
  return ParseNumber<int>(hits.front()->name());
}

std::vector<Node*> HitsUnderPointer() {
  return EventSystem::Instance().RaycastAll(Input::Instance().pointerPosition());
}

}  // namespace

void TouchCtr::Awake() {
  EngineOwned<Handle<TouchCtr>>() = *this;
  developerKeys_ = AppSettings::Instance().GetBool("developerKeys");
}

void TouchCtr::SetSkillState(std::optional<SkillKind> skill) {
  armed_ = skill;
  // The use is tracked apart from armed_, because the skill stays armed while it acts and must not
  // fire twice.
  skillUnused_ = skill.has_value();
}

void TouchCtr::Update() {
  const Input& input = Input::Instance();
  // At most one branch runs per frame, so a press is never handled as a drag in the same frame.
  if (input.pointerPressed()) {
    Press(HitsUnderPointer());
  } else if (input.pointerHeld()) {
    Drag(HitsUnderPointer());
  } else if (input.pointerReleased()) {
    Release(HitsUnderPointer());
  }
  if (developerKeys_ && !EventSystem::Instance().IsTyping()) ReadDeveloperKeys();
}

std::optional<int> TouchCtr::AimedColumn(const Hits& hits) const {
  // An armed skill needs no aim, and during a shot the cube must not be moved.
  if (armed_ || IsShot || pressedOnDialog_) return std::nullopt;
  return ColumnOf(hits);
}

void TouchCtr::Press(const Hits& hits) {
  // A dialog may be gone by the release, closed by this very tap, which must not shoot as well.
  pressedOnDialog_ = !ColumnOf(hits) && std::ranges::any_of(hits, IsTouchArea);
  if (const auto column = AimedColumn(hits)) {
    currentShootIndex_ = *column;
    NumberCtr::Instance().SetShootCubePos(*column);
  }
}

void TouchCtr::Drag(const Hits& hits) {
  // Acting only on a change of column keeps the glide from restarting in each frame the pointer is
  // held.
  if (const auto column = AimedColumn(hits); column && *column != currentShootIndex_) {
    currentShootIndex_ = *column;
    NumberCtr::Instance().MoveShootCube(*column);
  }
}

void TouchCtr::Release(const Hits& hits) {
  // The flag is cleared whatever happens, so it spoils only the release that belongs to its press.
  if (std::exchange(pressedOnDialog_, false)) return;
  if (IsHammer()) {
    Strike(hits);
    return;
  }
  const auto column = ColumnOf(hits);
  if (!column || IsShot) return;

  NumberCtr& rules = NumberCtr::Instance();
  if (!armed_) {
    // The lock is set before the shot starts, so that another release cannot fire a second one.
    IsShot = true;
    rules.ShootCube(*column);
  } else if (TakeSkillUse()) {
    IsRefresh() ? rules.RefreshCube() : rules.DoUseWildSkill();
  }
}

// The hammer reaches through the touch areas and nothing else, and only for the board's own cubes:
// the shooter's widgets still name the cell of their last flight.
void TouchCtr::Strike(const Hits& hits) {
  const auto hit = std::ranges::find_if_not(hits, IsTouchArea);
  if (hit == hits.end() || (*hit)->tag() != "Cube") return;
  const Number& cube = (*hit)->Get<Number>();
  // The use is taken last, so a tap that misses the board's cubes leaves the hammer ready for
  // another try.
  if (cube.node().GetComponentInParent<NumberReel>() && TakeSkillUse()) {
    NumberCtr::Instance().HammerClickCube(cube.PosX, cube.PosY);
  }
}

// Returns true once per arming; SetSkillState makes it available again.
bool TouchCtr::TakeSkillUse() { return std::exchange(skillUnused_, false); }

void TouchCtr::ReadDeveloperKeys() {
  const Input& input = Input::Instance();
  if (input.KeyPressed("P")) {
    GameCtr::DoTestFunc();
  } else if (input.KeyPressed("Q")) {
    ShowNextTestPopup();
  } else if (input.KeyPressed("W")) {
    // A sequence whose board was swapped under it would never end.
    if (!IsShot) NumberCtr::Instance().RevokeShootData();
  } else if (input.KeyPressed("E")) {
    UICtr::Instance().Show(GamePanel::AddressInputPop);
  }
}

void TouchCtr::ShowNextTestPopup() {
  // After the eighth popup the key does nothing more, as the counter does not wrap.
  if (clickCount_ == kTestPopups.size()) return;
  const auto [id, argument] = kTestPopups.at(clickCount_++);
  if (argument.empty()) {
    UICtr::Instance().Show(id);
  } else {
    UICtr::Instance().Show(id, std::string(argument));
  }
}

}  // namespace plinkora::game
