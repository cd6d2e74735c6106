/*
 * Sends the coin along a curve through fixed hop points to the target, then resets it and hands it
 * back. The routine waits for the same time as the path tween takes, so the two end together.
 */
#include "game/board/effects/fly_coin.h"

#include <array>
#include <utility>

#include "game/board/shell/utils.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tween.h"
#include "platform/core/random.h"

namespace plinkora::game {
namespace {

constexpr float kFlightSeconds = 1.f;
constexpr float kMinSpinSpeed = 1.8f;
constexpr float kMaxSpinSpeed = 2.8f;
// The curve's control points, measured from the coin; the target completes them.
constexpr std::array<Vec2, 6> kHop{
    {{0.f, 0.f}, {8.f, 12.f}, {8.f, 36.f}, {0.f, 48.f}, {0.f, 60.f}, {-8.f, 84.f}}};

}  // namespace

void FlyCoin::ShowSpinRewardEffect(Vec2 worldTarget, EffectCallBack callback) {
  StartRoutine(Fly(worldTarget, std::move(callback)));
  // Coins that are launched together spin at different speeds and do not look synchronised.
  node().Get<ClipPlayer>().SetSpeed(Random::Instance().Range(kMinSpinSpeed, kMaxSpinSpeed));
}

std::vector<Vec2> FlyCoin::GetEffectPoints(Vec2 worldTarget) const {
  std::vector<Vec2> controls;
  controls.reserve(kHop.size() + 1);
  // A coin at (100, 200) gets controls at (100, 200), (108, 212) and so on to (92, 284), followed
  // by the target.
  for (const Vec2 offset : kHop) controls.push_back(node().WorldPosition() + offset);
  controls.push_back(worldTarget);
  return Utils::DrawCurve(controls);
}

// The parameters are taken by value, because the routine outlives the call that started it.
Task<> FlyCoin::Fly(Vec2 worldTarget, EffectCallBack callback) {
  Tween::Path(node(), GetEffectPoints(worldTarget), kFlightSeconds).Ease(Easing::Linear);
  auto flight = WaitForSeconds(kFlightSeconds);
  co_await flight;
  // Switched off before it moves back, so the jump is not seen. The callback comes last, since it
  // may reuse the coin at once.
  node().SetActive(false);
  node().SetLocalPosition({});
  if (callback) callback(node());
}

}  // namespace plinkora::game
