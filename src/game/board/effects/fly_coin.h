#pragma once

#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/node.h"

namespace plinkora::game {

// A spinning coin that hops up and then curves away to a target.
class FlyCoin : public Behaviour {
 public:
  // Receives the coin's node, inactive again and ready for the caller's pool.
  using EffectCallBack = std::function<void(Node&)>;

  void ShowSpinRewardEffect(Vec2 worldTarget, EffectCallBack callback);
  // The flight's path in the world, without its starting point.
  std::vector<Vec2> GetEffectPoints(Vec2 worldTarget) const;

 private:
  Task<> Fly(Vec2 worldTarget, EffectCallBack callback);
};

}  // namespace plinkora::game
