#pragma once

#include <string>
#include <vector>

#include "framework/runtime/collections/ex_list.h"
#include "framework/runtime/core/ve_game_module.h"
#include "framework/ui/windows/bu_controller.h"
#include "framework/ui/windows/window_factory_helper.h"
#include "framework/ui/windows/window_order.h"
#include "platform/media/font.h"
#include "platform/media/sprite.h"

namespace plinkora::framework {

// The window manager. Requests are queued, and once a frame it carries out each window's latest,
// loading the window's UI module first where needed.
//
// A window is named by its controller's class. A request gives null when there is no controller.
class UIManager : public VeGameModule {
 public:
  void OnEvent(ModuleState state) override;

  // Throws a VeGameException when the window's layer is full.
  template <class Window>
  IUIViewData* Open(int tag = -1) {
    return Open(Get<Window>(), tag);
  }
  template <class Window>
  IUIViewData* PreLoad() {
    return QueuePreLoadCmd(Get<Window>());
  }
  // Keeps the window's object and controller for the next time.
  template <class Window>
  IUIViewData* Hide() {
    return QueueHideCmd(Find<Window>());
  }
  // Ends both. Gives null when it has queued the request, and the controller when it has not.
  template <class Window>
  IUIViewData* Close() {
    return QueueCloseCmd(Find<Window>());
  }
  // Closes every window of this one's UI module that has ever been shown.
  template <class Window>
  void Dispose(bool anim) {
    if (const BUController* window = Get<Window>()) CloseModuleOf(*window, anim);
  }
  // At once, but only to a window that has been shown.
  template <class Window>
  void SendCommand(int command) {
    BUController* window = Find<Window>();
    if (window != nullptr && window->isInit) window->OnCommand(command);
  }

  template <class Window>
  Window* Find() const {
    return WindowFactoryHelper::Find<Window>();
  }
  template <class Window>
  Window* Get() {
    return WindowFactoryHelper::Get<Window>();
  }

  IUIViewData* QueueOpenCmd(BUController* window);
  IUIViewData* QueuePreLoadCmd(BUController* window);
  IUIViewData* QueueHideCmd(BUController* window);
  IUIViewData* QueueCloseCmd(BUController* window);

  void ForEachShowUI(const WindowAction& action) const;
  BUController* GetTopUI(UViewLayer layer) const { return WindowOrderHelper::GetTopUI(layer); }
  // Of the highest layer that has a window.
  BUController* GetTopUI() const { return WindowOrderHelper::GetTopUI(); }
  bool IsViewShowInLayer(UViewLayer layer) const {
    return WindowOrderHelper::IsViewShowInLayer(layer);
  }

  // Assets that windows share. One that is missing, or of another kind, comes as null.
  void LoadConmonFontAsync(const std::string& name, VeGameAction<FontRef> done);
  void LoadCommonSpriteAsync(const std::string& module, const std::string& name,
                             VeGameAction<SpriteRef> done);
  void LoadCommonAllSpriteAsync(const std::string& module, VeGameAction<> done);
  void LoadCommonTextureAsync(const std::string& name, VeGameAction<TextureRef> done);
  // The same for assets that have been loaded.
  FontRef GetCommomFont(const std::string& name) const;
  SpriteRef GetCommomSprite(const std::string& module, const std::string& name) const;
  std::vector<SpriteRef> GetCommomSprites(const std::string& module) const;
  TextureRef GetCommomTexture(const std::string& name) const;

 private:
  IUIViewData* Open(BUController* window, int tag);
  void CloseModuleOf(const BUController& window, bool anim);
  void AddWait(BUController& window, URequestCmd request, ULifeState state);
  void FrameUpdate();

  ExList<WindowRef> mWaitList;
};

}  // namespace plinkora::framework
