#pragma once

#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"

// The registry as the controllers see it. They keep the player's data whether or not a scene shows
// it, so these answer "nothing there" where UICtr::Instance() would throw.
namespace plinkora::game {

inline Handle<UICtr> FindPopupRegistry() { return EngineOwned<Handle<UICtr>>(); }

inline Handle<MainPop> FindMainPanel() {
  const Handle<UICtr> registry = FindPopupRegistry();
  return registry ? registry->GetMainPanel() : nullptr;
}

inline bool IsPanelOpen(GamePanel id) {
  const Handle<UICtr> registry = FindPopupRegistry();
  return registry && registry->CheckPanelIsOpen(id);
}

}  // namespace plinkora::game
