/*
 * Plays one coin's burst as a routine: out to a random point, then to endPos or into transparency,
 * and finally inactive. StartSpreadCoin may be called again during a flight, but it does not
 * activate the node, so the caller has to do that.
 */
#include "game/board/effects/coin_explode.h"

#include <cmath>
#include <numbers>

#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/ui/image.h"

namespace plinkora::game {
namespace {

constexpr float kBurstSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.6f;
// A coin that flies rests on the end point for a moment.
constexpr float kFlyAndRestSeconds = 0.7f;

}  // namespace

void CoinExplode::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("originalPos", originalPos);
  fields.Add("endPos", endPos);
  fields.Add("radium", radium);
  fields.Add("maxRange", maxRange);
  fields.Add("minRange", minRange);
}

void CoinExplode::StartSpreadCoin(bool flyToEnd) {
  node().SetLocalPosition(originalPos);
  // With radium at 2 the angle runs over 2 * pi, a full circle; 1 would cover half of it.
  const float angle = Random::Instance().Range(0.f, radium * std::numbers::pi_v<float>);
  // Each axis draws its own distance, so the coins do not land on a ring. At 45 degrees, draws of
  // 150 and 300 put a coin about 106 and 212 away along the two axes.
  const float x = std::cos(angle) * DrawReach();
  const float y = std::sin(angle) * DrawReach();
  // Both have to go: an old routine would deactivate the coin in mid-flight, and an old tween
  // would pull against the new one.
  StopAllRoutines();
  Tween::KillAll(node());
  StartRoutine(Spread({x, y}, flyToEnd));
}

float CoinExplode::DrawReach() const {
  const auto distance = static_cast<float>(Random::Instance().Range(minRange, maxRange));
  return Random::Instance().Range(0.f, radium) > 0.f ? -distance : distance;
}

Task<> CoinExplode::Spread(Vec2 offset, bool flyToEnd) {
  auto burst =
      Tween::LocalMove(node(), offset, kBurstSeconds).Ease(Easing::OutCubic).WaitForCompletion();
  co_await burst;

  if (flyToEnd) {
    Tween::Move(node(), endPos, kLeaveSeconds).Ease(Easing::InCubic);
  } else {
    Tween::Fade(node().Get<Image>(), 0.f, kLeaveSeconds);
  }
  auto leave = WaitForSeconds(flyToEnd ? kFlyAndRestSeconds : kLeaveSeconds);
  co_await leave;
  node().SetActive(false);
}

}  // namespace plinkora::game
