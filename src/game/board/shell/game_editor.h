#pragma once

#include <string_view>

#include "game/screens/registry/pop_up_base.h"

namespace plinkora::game {

// A panel for developers that flips two of the development switches. No button leads to it.
class GameEditor : public PopUpBase {
 public:
  std::string_view PopName() const override { return "GameEditor"; }
  GamePanel PopType() const override { return GamePanel::GameEditor; }

  using PopUpBase::Show;
  void Show() override;

 private:
  void InitEventListener() override;

  void DoConfirm() { HidePanel(); }
  void DoChangeState();
  void DoChangeClearState();
};

}  // namespace plinkora::game
