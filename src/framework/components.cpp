#include "framework/components.h"

#include "framework/runtime/telemetry/debug_components.h"
#include "framework/runtime/util/gui_universal_comp.h"
#include "platform/scene/component_registry.h"

namespace plinkora::framework {

void RegisterComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<ExceptionLogWatcher>("ExceptionLogWatcher");
  registry.Add<FpsViewer>("FpsViewer");
  registry.Add<GUIUniversalComp>("GUIUniversalComp");
}

}  // namespace plinkora::framework
