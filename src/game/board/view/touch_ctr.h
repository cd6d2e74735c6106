#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/board/player/skill_kind.h"
#include "platform/core/engine_owned.h"
#include "platform/scene/behaviour.h"

namespace plinkora::game {

// Turns the pointer into aiming, shooting and the use of an armed skill, and holds the board's
// input lock.
class TouchCtr : public Behaviour {
 public:
  // Throws until the scene has woken.
  static TouchCtr& Instance() { return *EngineOwned<Handle<TouchCtr>>(); }

  // Arms one skill for one use; with none, disarms.
  void SetSkillState(std::optional<SkillKind> skill);
  // A skill stays armed until it has finished acting.
  bool IsWild() const { return armed_ == SkillKind::Wild; }
  bool IsRefresh() const { return armed_ == SkillKind::Refresh; }
  bool IsHammer() const { return armed_ == SkillKind::Hammer; }

  // The input lock: a shot, a skill or what follows from it is running.
  bool IsShot = false;

 private:
  // The nodes under the pointer, topmost first.
  using Hits = std::vector<Node*>;

  void Awake() override;
  void Update() override;

  void Press(const Hits& hits);
  void Drag(const Hits& hits);
  void Release(const Hits& hits);
  void Strike(const Hits& hits);
  std::optional<int> AimedColumn(const Hits& hits) const;
  bool TakeSkillUse();
  void ReadDeveloperKeys();
  void ShowNextTestPopup();

  std::optional<SkillKind> armed_;
  bool skillUnused_ = false;
  bool pressedOnDialog_ = false;
  bool developerKeys_ = false;
  int currentShootIndex_ = 0;
  size_t clickCount_ = 0;
};

}  // namespace plinkora::game
