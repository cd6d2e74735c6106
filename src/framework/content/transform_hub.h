#pragma once

#include "framework/runtime/util/trans_util.h"
#include "platform/core/engine_owned.h"
#include "platform/scene/node.h"

namespace plinkora {
class Camera;
class Canvas;
}  // namespace plinkora

namespace plinkora::framework {

// The framework's fixed places in the scene. Each is empty until its module has made it.
class TransformHub {
 public:
  static TransformHub& Instance() { return EngineOwned<TransformHub>(); }

  // Where pooled instances wait. Made on first use, and again if it has been destroyed.
  Node& poolTransform() {
    if (!sPoolTrans) sPoolTrans = TransUtil::CreateDontSaveGo("GoPool");
    return *sPoolTrans;
  }

  // The window manager's.
  Handle<Camera> uiCamera;
  Handle<Node> eventSystem;
  Handle<Canvas> mainCanvas;
  Handle<Node> rootUI;
  Handle<Node> bottomUI;
  Handle<Node> middleUI;
  Handle<Node> topUI;
  Handle<Node> screenUI;
  // The main canvas's size when it was made.
  float winHeight = 0.f;
  float winWidth = 0.f;

  // The sound manager's.
  Handle<Node> rootSound;

 private:
  Handle<Node> sPoolTrans;
};

}  // namespace plinkora::framework
