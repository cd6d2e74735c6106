#include "platform/host/platform_components.h"

#include "platform/media/audio_source.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora {

void RegisterPlatformComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<AudioListener>("AudioListener");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<HitArea>("HitArea");
  registry.Add<Image>("Image");
  registry.Add<Mask>("Mask");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
}

}  // namespace plinkora
