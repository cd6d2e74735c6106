#pragma once

#include "framework/ui/windows/window_types.h"
#include "platform/scene/behaviour.h"

namespace plinkora::framework {

// A window's way in and out: a component on the first child of its template.
class IUITweenEffect : public Behaviour {
 public:
  virtual void Init(BUController& window) = 0;
  // Both call back with the window when the animation ends.
  virtual void PlayIn(WindowAction done) = 0;
  virtual void PlayOut(WindowAction done) = 0;
  // Stops a running animation; whether that one still calls back does not matter.
  virtual void Kill() = 0;
  // Into the shown or the hidden pose at once.
  virtual void DirectIn() = 0;
  virtual void DirectOut() = 0;
};

// Plays a window's tween if it has one and wants it, and otherwise calls back at once.
class WindowTweenHelper {
 public:
  static void CheckTweenIn(BUController& window, const WindowAction& done);
  static void CheckTweenOut(BUController& window, const WindowAction& done);
};

}  // namespace plinkora::framework
