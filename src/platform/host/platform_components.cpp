/*
 * Enters the engine's own component types in the single ComponentRegistry, each tied to a text
 * name, so that code holding just a name can reach the type.
 */
#include "platform/host/platform_components.h"

#include "platform/animation/clip_player.h"
#include "platform/media/audio_source.h"
#include "platform/media/video_player.h"
#include "platform/scene/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace plinkora {

// A template refers to a component by the string, not by the class, so changing a string breaks
// the templates that use it, while a class can be renamed here freely. A new component needs its
// header included above and a line here. The lines are in alphabetical order, which makes a
// missing or doubled one easy to spot.
void RegisterPlatformComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  registry.Add<AudioListener>("AudioListener");
  registry.Add<AudioSource>("AudioSource");
  registry.Add<Button>("Button");
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasScaler>("CanvasScaler");
  registry.Add<ClipPlayer>("ClipPlayer");
  registry.Add<Collider>("Collider");
  registry.Add<ColumnLayout>("ColumnLayout");
  registry.Add<Dropdown>("Dropdown");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<HitArea>("HitArea");
  registry.Add<Image>("Image");
  registry.Add<InputField>("InputField");
  registry.Add<Mask>("Mask");
  registry.Add<RawImage>("RawImage");
  registry.Add<RowLayout>("RowLayout");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<SizeFitter>("SizeFitter");
  registry.Add<Slider>("Slider");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<Text>("Text");
  registry.Add<Toggle>("Toggle");
  registry.Add<VideoPlayer>("VideoPlayer");
}

}  // namespace plinkora
