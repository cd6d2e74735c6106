#pragma once

#include "framework/ui/windows/window_types.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// Builds the part of the scene that windows live in, and records it in the TransformHub.
class WindowLayoutHelper {
 public:
  static void Init();
  static void Clear();

  // The event system, the camera, the canvas and the root under it.
  static void CreateGameCanvas();
  static void AjustUICamera();
  static void AjustCanvas();
  // The nodes of the four groups of layers.
  static void LayoutLayer();
  static Node& LayoutOne(UViewLayer layer);
};

}  // namespace plinkora::framework
