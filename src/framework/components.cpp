/*
 * Enters the framework's component classes, from list layouts and listeners to text and image
 * widgets, into the shared ComponentRegistry, each under a text name. The registry is the only
 * thing touched here, and the function keeps no state of its own. A lookup by name can find these
 * classes only after this call has run, so it belongs before the first template that uses them is
 * read. The includes above are needed because each registration names the concrete type.
 */
#include "framework/components.h"

#include "framework/content/ads/ad_video_player.h"
#include "framework/runtime/telemetry/debug_components.h"
#include "framework/runtime/util/gui_universal_comp.h"
#include "framework/ui/listeners/click_listeners.h"
#include "framework/ui/listeners/press_listeners.h"
#include "framework/ui/listeners/u_drag_listener.h"
#include "framework/ui/listeners/u_value_listener.h"
#include "framework/ui/lists/u_page_fix_list.h"
#include "framework/ui/lists/u_page_list.h"
#include "framework/ui/lists/u_scroll_rect_center.h"
#include "framework/ui/lists/ui_layout.h"
#include "framework/ui/meshes/text_virtical.h"
#include "framework/ui/meshes/u_empty_graphic.h"
#include "framework/ui/meshes/u_image_line.h"
#include "framework/ui/meshes/u_slice_bar_image.h"
#include "framework/ui/widgets/motion.h"
#include "framework/ui/widgets/screen_adapters.h"
#include "framework/ui/widgets/standard_controls.h"
#include "framework/ui/widgets/u_sprite_animation_step.h"
#include "framework/ui/widgets/u_sprite_renderer_text.h"
#include "framework/ui/widgets/u_text.h"
#include "framework/ui/widgets/u_toggle.h"
#include "platform/scene/component_registry.h"

namespace plinkora::framework {

void RegisterComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // The name is a separate literal that the compiler does not compare with the type. Each one
  // equals its class name today; after renaming a class, keep the old text as long as templates
  // still use it. The list is in alphabetical order, which makes a missing or doubled entry easy
  // to spot.
  registry.Add<AdVideoPlayer>("AdVideoPlayer");
  registry.Add<ExceptionLogWatcher>("ExceptionLogWatcher");
  registry.Add<FpsViewer>("FpsViewer");
  registry.Add<GUIUniversalComp>("GUIUniversalComp");
  // The spelling follows the class, and a template has to use exactly this text.
  registry.Add<TextVirtical>("TextVirtical");
  registry.Add<U2DAdapterScaler>("U2DAdapterScaler");
  registry.Add<UButtonListener>("UButtonListener");
  registry.Add<UClickListener>("UClickListener");
  registry.Add<UControl>("UControl");
  registry.Add<UDownUpListener>("UDownUpListener");
  registry.Add<UDragListener>("UDragListener");
  registry.Add<UDropdown>("UDropdown");
  registry.Add<UEmptyGraphic>("UEmptyGraphic");
  registry.Add<UILayoutHorizontal>("UILayoutHorizontal");
  registry.Add<UILayoutHorizontalGrid>("UILayoutHorizontalGrid");
  registry.Add<UILayoutVertical>("UILayoutVertical");
  registry.Add<UILayoutVerticalGrid>("UILayoutVerticalGrid");
  registry.Add<UImage>("UImage");
  registry.Add<UImageLine>("UImageLine");
  registry.Add<UInputField>("UInputField");
  registry.Add<UInputField2>("UInputField2");
  registry.Add<UIphoneXAdapter>("UIphoneXAdapter");
  registry.Add<UPageFixList>("UPageFixList");
  registry.Add<UPageList>("UPageList");
  registry.Add<UPressListener>("UPressListener");
  registry.Add<URawImage>("URawImage");
  registry.Add<URotateAnim>("URotateAnim");
  registry.Add<UScale>("UScale");
  registry.Add<UScrollRect>("UScrollRect");
  registry.Add<UScrollRectCenter>("UScrollRectCenter");
  registry.Add<USliceBarImage>("USliceBarImage");
  registry.Add<USlider>("USlider");
  registry.Add<USpriteAnimationStep>("USpriteAnimationStep");
  registry.Add<USpriteRendererText>("USpriteRendererText");
  registry.Add<UText>("UText");
  registry.Add<UThreeDListener>("UThreeDListener");
  registry.Add<UToggle>("UToggle");
  registry.Add<UToggleGroup>("UToggleGroup");
  registry.Add<UValueListener>("UValueListener");
}

}  // namespace plinkora::framework
