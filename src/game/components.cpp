#include "game/components.h"

#include "game/screens/main/main_pop.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/scene/component_registry.h"

namespace plinkora::game {

void RegisterComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<MainPop>("MainPop");
  registry.Add<UICtr>("UICtr");
}

}  // namespace plinkora::game
