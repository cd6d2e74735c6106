#pragma once

#include "framework/ui/windows/u_load_data.h"

namespace plinkora::framework {

// Loads each UI module once, however many windows ask for it, and makes the windows' objects.
class WindowLoadHelper {
 public:
  // Calls back once the window has its object, or is known to have none: at once if its module is
  // loaded already.
  static void Load(BUController& window, const WindowAction& loaded);
  // For a window that has closed. Its module stays for as long as another window needs it.
  static void Unload(BUController& window);
  static void ClearData();

  static void OnAssetOver(const UIAssetResponse& response);
  // Gives the window a copy of its template under its layer's node; none when the module lacks it.
  static void InstatiateUI(BUController& window, ULoadData& module);
  static void SafeInvoke(const WindowAction& callback, BUController& window);
};

}  // namespace plinkora::framework
