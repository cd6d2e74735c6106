/*
 * Decides whether a window's tween is played or skipped, and passes the window on to the callback
 * either way.
 */
#include "framework/ui/windows/window_tween.h"

#include "framework/ui/windows/bu_controller.h"

namespace plinkora::framework {

void WindowTweenHelper::CheckTweenIn(BUController& window, const WindowAction& done) {
  IUITweenEffect* tween = window.tweenSwitch ? window.tween() : nullptr;
  if (tween != nullptr && window.tweenChangeValue) {
    tween->PlayIn(done);
    return;
  }
  // The tween is switched on but not to be played this time, so the window jumps to its shown pose
  // before the callback runs.
  if (tween != nullptr) tween->DirectIn();
  done(window);
}

void WindowTweenHelper::CheckTweenOut(BUController& window, const WindowAction& done) {
  if (window.tween() != nullptr && window.tweenSwitch && window.tweenChangeValue) {
    window.tween()->PlayOut(done);
  } else {
    done(window);
  }
}

}  // namespace plinkora::framework
