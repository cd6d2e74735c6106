#pragma once

#include <any>

#include "framework/ui/windows/window_types.h"

namespace plinkora::framework {

// What a request for a window returns, so that the caller can say more about it:
//
//   ModuleHub::UI().Open<ShopWindow>()->SetUiData(offer).OnHided([] { ResumeGame(); });
//
// It is the window's controller and ends when the window is closed; keep it by Handle.
class IUIViewData : public Owner {
 public:
  virtual ~IUIViewData() = default;

  // Whether the next transition animates.
  virtual IUIViewData& ChangeTween(bool animate) = 0;
  // Whether the window animates at all.
  virtual IUIViewData& SwitchTween(bool animate) = 0;
  // Overrides the sorting order that its layer gave it, until it next moves within the layer.
  virtual IUIViewData& SetOrder(int order) = 0;
  virtual IUIViewData& SetUiData(std::any data) = 0;

  // A callback runs once, at the next such event. Those that take the controller run first.
  virtual IUIViewData& OnPreloaded(WindowAction callback) = 0;
  virtual IUIViewData& OnPreloaded(VeGameAction<> callback) = 0;
  virtual IUIViewData& OnWillShow(WindowAction callback) = 0;
  virtual IUIViewData& OnWillShow(VeGameAction<> callback) = 0;
  virtual IUIViewData& OnShown(WindowAction callback) = 0;
  virtual IUIViewData& OnShown(VeGameAction<> callback) = 0;
  virtual IUIViewData& OnWillHide(WindowAction callback) = 0;
  virtual IUIViewData& OnWillHide(VeGameAction<> callback) = 0;
  virtual IUIViewData& OnHided(WindowAction callback) = 0;
  virtual IUIViewData& OnHided(VeGameAction<> callback) = 0;
  virtual IUIViewData& OnDispose(WindowAction callback) = 0;
  virtual IUIViewData& OnDispose(VeGameAction<> callback) = 0;
};

}  // namespace plinkora::framework
