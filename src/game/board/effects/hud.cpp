/*
 * Shows the value for a level at a place in the world, lets it rise, and gives the node back to
 * the board when the tween ends.
 */
#include "game/board/effects/hud.h"

#include <fmt/format.h>

#include "game/board/view/number_board_pop.h"
#include "game/screens/rewards/reward_ctr.h"
#include "platform/animation/tween.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr Color kLabelColor = Color::FromBytes(0xE1, 0xF8, 0xFF);
constexpr Vec2 kRise{0.f, 70.f};
constexpr float kRiseSeconds = 0.6f;

}  // namespace

void HUD::ShowEffect(int level, Vec2 worldPosition) {
  Text& label = node().Get<Text>();
  label.SetText(fmt::format("+{}", RewardCtr::GetValueByLevel(level)));
  label.SetColor(kLabelColor);
  node().SetWorldPosition(worldPosition);
  // The rise is added to where the label stands, so the position has to be set first.
  Tween::LocalMove(node(), kRise, kRiseSeconds).Relative().OnComplete(*this, [this] {
    NumberBoardPop::Registered().HIdeHUD(node());
  });
}

}  // namespace plinkora::game
