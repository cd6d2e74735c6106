#pragma once

#include "platform/scene/component.h"

namespace plinkora::game {

// The flash on a cube that has just merged. Its node is active only while it plays.
class CombineEffect : public Component {
 public:
  void ShowComposeEffect();
  void HideEffect();

 private:
  void EffectShowEnd() { HideEffect(); }
};

}  // namespace plinkora::game
