#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/behaviour.h"

namespace plinkora::game {

// One coin of a burst: it shoots out in a random direction, then flies to an end point or fades.
class CoinExplode : public Behaviour {
 public:
  void SetEndPos(Vec2 worldPosition) { endPos = worldPosition; }
  void StartSpreadCoin(bool flyToEnd);

  void DeclareFields(Fields& fields) override;

  Vec2 originalPos;
  Vec2 endPos{-289.f, 581.f};
  // The angle that the burst covers, in half turns.
  float radium = 2.f;
  int maxRange = 300;
  int minRange = 150;

 private:
  float DrawReach() const;
  Task<> Spread(Vec2 offset, bool flyToEnd);
};

}  // namespace plinkora::game
