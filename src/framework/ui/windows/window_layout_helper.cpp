/*
 * Builds the node tree that windows hang in, and records its parts in TransformHub. Init makes the
 * camera, the canvas and the root first, and then a group under the root for each of four layers,
 * so CreateGameCanvas has to run before LayoutLayer. Clear destroys the event system's node, the
 * camera and the canvas.
 */
#include "framework/ui/windows/window_layout_helper.h"

#include <string>

#include "framework/content/transform_hub.h"
#include "framework/runtime/util/enum_util.h"
#include "framework/runtime/util/trans_util.h"
#include "framework/ui/windows/window_order.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"

namespace plinkora::framework {
namespace {

constexpr const char* kUiLayer = "UI";
constexpr Vec2 kReferenceResolution{720.f, 1280.f};
// Half the reference height at 100 pixels to the unit: the float just below 6.4.
constexpr float kCameraSize = 6.3999996f;
constexpr float kCameraFarPlane = 4000.f;

}  // namespace

void WindowLayoutHelper::Init() {
  CreateGameCanvas();
  LayoutLayer();
}

void WindowLayoutHelper::Clear() {
  const TransformHub& hub = TransformHub::Instance();
  TransUtil::Destory(hub.eventSystem.get());
  if (hub.uiCamera) hub.uiCamera->node().Destroy();
  // The root and the layer groups hang below the canvas, so they get no call of their own.
  if (hub.mainCanvas) hub.mainCanvas->node().Destroy();
}

void WindowLayoutHelper::CreateGameCanvas() {
  TransformHub& hub = TransformHub::Instance();
  // Only an anchor: the engine's own event system serves every canvas.
  hub.eventSystem = TransUtil::CreateDontSaveGo("EventSystem");

  Node& camera = TransUtil::CreateDontSaveGo("UICamera");
  camera.AddRect();
  hub.uiCamera = camera.AddComponent<Camera>();

  Node& canvas = TransUtil::CreateDontSaveGo("Canvas");
  canvas.SetLayer(kUiLayer);
  hub.mainCanvas = canvas.AddComponent<Canvas>();
  hub.rootUI = TransUtil::CreateRectTransform("RootUI", &canvas);

  AjustUICamera();
  AjustCanvas();
  // Read only after the camera and the scaler have been set, since both bear on the canvas's size.
  hub.winHeight = canvas.size().y;
  hub.winWidth = canvas.size().x;
}

void WindowLayoutHelper::AjustUICamera() {
  Camera& camera = *TransformHub::Instance().uiCamera;
  // The canvas node is put on the same layer. The two must match, or the camera would not draw it.
  camera.SetCullingMask({kUiLayer});
  camera.orthographicSize = kCameraSize;
  camera.farClipPlane = kCameraFarPlane;
}

void WindowLayoutHelper::AjustCanvas() {
  const TransformHub& hub = TransformHub::Instance();
  hub.mainCanvas->SetCamera(hub.uiCamera.get());
  hub.mainCanvas->node().GetOrAddComponent<CanvasScaler>().SetReferenceResolution(
      kReferenceResolution);
}

void WindowLayoutHelper::LayoutLayer() {
  TransformHub& hub = TransformHub::Instance();
  hub.bottomUI = LayoutOne(UViewLayer::Bottom);
  hub.middleUI = LayoutOne(UViewLayer::Middle);
  hub.topUI = LayoutOne(UViewLayer::Top);
  hub.screenUI = LayoutOne(UViewLayer::Screen);
}

Node& WindowLayoutHelper::LayoutOne(UViewLayer layer) {
  // The node's name is "L" and the layer's name, so a layer named "Top" gives "LTop".
  Node& group = TransUtil::CreateRectTransform("L" + std::string(EnumUtil::Name(layer)),
                                               TransformHub::Instance().rootUI.get());
  // The depth comes from WindowOrderHelper, so that the groups and the window order share one
  // base.
  group.SetLocalZ(static_cast<float>(WindowOrderHelper::GetLayerBaseZPos(layer)));
  return group;
}

}  // namespace plinkora::framework
