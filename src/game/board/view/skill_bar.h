#pragma once

#include "game/board/player/skill_kind.h"
#include "platform/scene/behaviour.h"

namespace plinkora::game {

// Explains the armed skill, and lets the player think better of it.
class SkillBar : public Behaviour {
 public:
  void InitBar(SkillKind skill);
  // Once the skill acts, it can no longer be cancelled.
  void HideClose();
  void ClickClose();

 private:
  void Start() override;
};

}  // namespace plinkora::game
