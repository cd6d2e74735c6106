/*
 * Keeps one window's state, order, tween settings and scene object, together with callbacks that
 * run once. The setters return the window so that calls can be chained, and HideSelf queues a
 * command with the UI module instead of hiding the window itself. The default hooks run their
 * callbacks through RunOnce.
 */
#include "framework/ui/windows/bu_controller.h"

#include <utility>

#include <fmt/format.h>

#include "framework/runtime/core/module_hub.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/runtime/util/enum_util.h"
#include "framework/runtime/util/trans_util.h"
#include "framework/ui/windows/ui_manager.h"
#include "framework/ui/windows/window_order.h"

namespace plinkora::framework {

std::string BUController::ToString() const {
  return fmt::format("[{0}-{1}-State:{2}-cmd:{3}]", uiName(), templateName(), EnumUtil::Name(state),
                     EnumUtil::Name(requestCmd));
}

IUIViewData& BUController::ChangeTween(bool animate) {
  tweenChangeValue = animate;
  return *this;
}

IUIViewData& BUController::SwitchTween(bool animate) {
  tweenSwitch = animate;
  return *this;
}

IUIViewData& BUController::SetOrder(int value) {
  order = value;
  isLayerDirty = true;
  WindowRefreshHelper::Refresh(*this);
  return *this;
}

IUIViewData& BUController::SetUiData(std::any data) {
  uiData = std::move(data);
  return *this;
}

IUIViewData& BUController::SetCloseTag(int tag) {
  closeTag = tag;
  return *this;
}

IUIViewData& BUController::HideSelf(bool hasTween) {
  return ModuleHub::UI().QueueHideCmd(this)->ChangeTween(hasTween);
}

bool BUController::IsShowed() const {
  // The state alone is not enough, as it may still be Showed when another command has replaced
  // Show.
  return IsBetween(ULifeState::ShowAnim, ULifeState::Showed) && requestCmd == URequestCmd::Show;
}

void BUController::OnBorn(std::string className) {
  state = ULifeState::None;
  SetLayer(UViewLayer::Middle);
  name = std::move(className);
  tweenSwitch = false;
  tweenChangeValue = true;
}

void BUController::CheckInitEvent() {
  // The flag is set before the hook runs, so a hook that leads back here does not start a second
  // initialisation.
  if (!std::exchange(isInit, true)) OnUIInit();
}

void BUController::DestorySceneObject() {
  if (!sceneObject) return;
  // The handle is emptied before Destroy, so code that runs during the destruction finds no scene
  // object.
  std::exchange(sceneObject, nullptr)->Destroy();
  state = ULifeState::None;
}

Node* BUController::rectTransform() const {
  return sceneObject && sceneObject->hasRect() ? sceneObject.get() : nullptr;
}

void BUController::SetTween(IUITweenEffect* tween) {
  tween_ = tween;
  tweenSwitch = true;
}

void BUController::KillTween() const {
  if (tween_) tween_->Kill();
}

// The lists are taken first, so that a callback can subscribe for the next time.
void BUController::RunOnce(Callbacks& callbacks) {
  const Callbacks due = std::exchange(callbacks, {});
  // Both lists share one guard, so an exception that leaves the first list skips the second.
  QLogger::Guard<VeGameException>([&] {
    due.withWindow(*this);
    due.plain();
  });
}

void BUController::PlaceSceneObject(float x, bool active) {
  // A window without an object can be shown or hidden, with no effect here.
  if (!sceneObject) return;
  TransUtil::SetLocalPositionX(*sceneObject, x);
  sceneObject->SetActive(active);
}

}  // namespace plinkora::framework
