/*
 * Carries window requests from a queue to the windows. A Queue method writes the wanted request
 * and a start state into the window and puts it on the wait list. Once a frame FrameUpdate takes
 * the list, has the module loaded for show and preload, and runs the request that the window then
 * holds. Show, hide and close end in a tween callback, which completes the change only if the
 * request is still the same. Apart from this, shared fonts, sprites and textures are fetched
 * through UIAssetSource.
 */
#include "framework/ui/windows/ui_manager.h"

#include <utility>

#include "framework/runtime/core/mono_manager.h"
#include "framework/runtime/telemetry/q_logger.h"
#include "framework/ui/windows/ui_asset_source.h"
#include "framework/ui/windows/window_layout_helper.h"
#include "framework/ui/windows/window_load_helper.h"

namespace plinkora::framework {
namespace {

// A hook that throws must not leave its window stuck half way, where no request reaches it.
void RunHook(BUController& window, void (BUController::*hook)()) {
  QLogger::Guard([&] { (window.*hook)(); });
}

// For a window already on screen: OnUIShown runs again, without a refresh or a tween.
void BringToFront(BUController& window) {
  WindowOrderHelper::MoveToUp(window);
  window.OnUIShown();
}

// False when the window has been asked for something else since its tween began.
bool EndTween(BUController& window, URequestCmd request) {
  // A Close queued during the show tween sets requestCmd to Close. If the end of the show tween
  // still arrives, it finds Close instead of Show and leaves the window alone.
  if (window.requestCmd != request) return false;
  window.tweenChangeValue = window.tweenSwitch;
  return true;
}

void AfterTweenViewTweenInEnd(BUController& window) {
  if (!EndTween(window, URequestCmd::Show)) return;
  RunHook(window, &BUController::OnUIShown);
  window.state = ULifeState::Showed;
}

void AfterTweenViewHideEvent(BUController& window) {
  if (!EndTween(window, URequestCmd::Hide)) return;
  window.HideSceneObject();
  RunHook(window, &BUController::OnUIHided);
  // Written after the hook, over any state that the hook has set. If OnUIHided opens the window
  // again, the state becomes Hided here, but requestCmd and the wait list still hold the Show, and
  // ExecShowCmd can start from Hided.
  window.state = ULifeState::Hided;
}

void DirectClose(BUController& window) {
  window.DestorySceneObject();
  RunHook(window, &BUController::OnUIDispose);
  // One of its last hooks has opened it again. It starts afresh, and must stay where it is found.
  if (window.requestCmd == URequestCmd::Show) {
    // The old object is gone, so the window must count as never shown: ExecHideCmd and
    // ExecCloseCmd return early while isInit is false.
    window.isInit = false;
    window.state = ULifeState::ShowStart;
    return;
  }
  WindowFactoryHelper::Remove(window);
  WindowLoadHelper::Unload(window);
  window.state = ULifeState::Closed;
}

void AfterTweenViewCloseEvent(BUController& window) {
  if (!EndTween(window, URequestCmd::Close)) return;
  // DirectClose removes the window from the cache, which may hold the last reference. This one
  // keeps it alive until its final state is written.
  const WindowRef kept = window.shared_from_this();
  RunHook(window, &BUController::OnUIHided);
  DirectClose(window);
}

// Leaves the state at PreLoad, which matches neither early return of ExecShowCmd, so a later Show
// runs in full.
void ExecPreloadCmd(BUController& window) {
  window.HideSceneObject();
  window.InvokePreloadCallback();
}

void ExecShowCmd(BUController& window) {
  if (window.state == ULifeState::ShowAnim) return;
  // Reached, for one, when OnUIShown has asked for its own window again: the request is queued
  // with ShowStart, and AfterTweenViewTweenInEnd then writes Showed over it.
  if (window.state == ULifeState::Showed) {
    BringToFront(window);
    return;
  }
  // Set before the hooks, which may queue another request. The tween still starts in that case,
  // but EndTween discards its end.
  window.state = ULifeState::ShowAnim;
  window.ShowSceneObject();
  RunHook(window, &BUController::CheckInitEvent);
  WindowRefreshHelper::Refresh(window);
  RunHook(window, &BUController::OnUIWillShow);
  // A hide or close that was cut short may have left its tween running, and it must not work
  // against the new one.
  window.KillTween();
  WindowTweenHelper::CheckTweenIn(window, {window, AfterTweenViewTweenInEnd});
}

// The first half of both hide and close. The state moves to HideAnim or CloseAnim before
// OnUIWillHide runs, and afterTween does the second half when the tween out has ended.
void StartLeaving(BUController& window, ULifeState state, void (*afterTween)(BUController&)) {
  window.state = state;
  WindowOrderHelper::Remove(window);
  RunHook(window, &BUController::OnUIWillHide);
  window.KillTween();
  WindowTweenHelper::CheckTweenOut(window, {window, afterTween});
}

void ExecHideCmd(BUController& window) {
  // Without isInit the window has not been shown, so there is nothing to take off the screen.
  if (!window.isInit || window.IsClosing()) return;
  if (window.state == ULifeState::None || window.state == ULifeState::Hided) return;
  StartLeaving(window, ULifeState::HideAnim, AfterTweenViewHideEvent);
}

void ExecCloseCmd(BUController& window) {
  if (!window.isInit) return;
  if (window.state == ULifeState::None || window.state == ULifeState::Closed) return;
  StartLeaving(window, ULifeState::CloseAnim, AfterTweenViewCloseEvent);
}

// The request is read only now: it may have changed while the module was loading.
void ExecRequestCmd(BUController& window) {
  switch (window.requestCmd) {
    case URequestCmd::PreLoad:
      return ExecPreloadCmd(window);
    case URequestCmd::Show:
      return ExecShowCmd(window);
    case URequestCmd::Hide:
      return ExecHideCmd(window);
    case URequestCmd::Close:
      return ExecCloseCmd(window);
    case URequestCmd::None:
      return;
  }
}

void Serve(BUController& window) {
  // Hide and Close go past the loader: they act on what is there, and must not start loading a
  // module just to put its window away.
  if (window.requestCmd == URequestCmd::Show || window.requestCmd == URequestCmd::PreLoad) {
    WindowLoadHelper::Load(window, ExecRequestCmd);
  } else {
    ExecRequestCmd(window);
  }
}

}  // namespace

UIManager& ModuleHub::UI() { return Get<UIManager>(); }

void UIManager::OnEvent(ModuleState state) {
  if (state == ModuleState::Init) {
    WindowOrderHelper::Init();
    WindowLayoutHelper::Init();
    ModuleHub::Mono().update.Subscribe(*this, [this] { FrameUpdate(); });
    return;
  }
  // Every state other than Init comes here, so a new ModuleState would tear the windows down
  // unless it is handled above.
  WindowOrderHelper::Clear();
  WindowLayoutHelper::Clear();
  WindowFactoryHelper::Clear();
  WindowLoadHelper::ClearData();
  mWaitList.clear();
  ModuleHub::Mono().update.Unsubscribe(*this);
}

IUIViewData* UIManager::QueueOpenCmd(BUController* window) {
  if (window == nullptr) return nullptr;
  // Done inside this call: requestCmd and the wait list stay as they are.
  if (window->state == ULifeState::Showed) {
    BringToFront(*window);
  } else {
    // First, because a full layer refuses the window.
    WindowOrderHelper::Register(*window);
    AddWait(*window, URequestCmd::Show, ULifeState::ShowStart);
  }
  return window;
}

IUIViewData* UIManager::QueuePreLoadCmd(BUController* window) {
  if (window != nullptr) AddWait(*window, URequestCmd::PreLoad, ULifeState::PreLoad);
  return window;
}

IUIViewData* UIManager::QueueHideCmd(BUController* window) {
  // A window on its way out is returned unqueued, so that a Hide does not replace a pending Close.
  if (window == nullptr || window->IsHiding() || window->IsClosing()) return window;
  AddWait(*window, URequestCmd::Hide, ULifeState::HideStart);
  WindowOrderHelper::Remove(*window);
  return window;
}

IUIViewData* UIManager::QueueCloseCmd(BUController* window) {
  if (window == nullptr || window->IsClosing()) return window;
  AddWait(*window, URequestCmd::Close, ULifeState::CloseStart);
  WindowOrderHelper::Remove(*window);
  return nullptr;
}

void UIManager::ForEachShowUI(const WindowAction& action) const {
  for (const WindowRef& window : WindowFactoryHelper::ListAll()) {
    if (window->IsShowed()) QLogger::Guard<VeGameException>([&] { action(*window); });
  }
}

IUIViewData* UIManager::Open(BUController* window, int tag) {
  if (window == nullptr) return nullptr;
  // Set before OnUIOpenRequest, so that the hook can read the new tag. If the hook refuses, the
  // tag stays but nothing is queued.
  window->openTag = tag;
  return window->OnUIOpenRequest() ? QueueOpenCmd(window) : window;
}

void UIManager::CloseModuleOf(const BUController& window, bool anim) {
  for (const WindowRef& sibling : WindowFactoryHelper::FindModules(window)) {
    // Dispose makes a controller when there is none. Such a window, like one that was only
    // preloaded, is passed over.
    if (!sibling->isInit) continue;
    sibling->SwitchTween(anim);
    QueueCloseCmd(sibling.get());
  }
}

void UIManager::AddWait(BUController& window, URequestCmd request, ULifeState state) {
  // The last request wins. Open and then Hide in one frame leave a single entry with requestCmd
  // Hide, which Serve runs without loading the module.
  window.requestCmd = request;
  window.state = state;
  mWaitList.AddNoMul(window.shared_from_this());
}

// What the hooks ask for waits for the next frame.
void UIManager::FrameUpdate() {
  if (mWaitList.empty()) return;
  // Moved out before the walk, because requests queued by hooks would otherwise change the list
  // under the loop. The moved references also keep each window alive until the loop ends.
  for (const WindowRef& window : std::exchange(mWaitList, {})) {
    // Guarded one by one, so that a failure in one window does not keep the others from being
    // served.
    QLogger::Guard([&] { Serve(*window); });
  }
}

void UIManager::LoadConmonFontAsync(const std::string& name, VeGameAction<FontRef> done) {
  UIAssetSource::Instance().LoadAsset(UIAssetKind::Font, name, name,
                                      [done](const UIAssetResponse& response) {
                                        // The module and the font in it share one name, so the
                                        // module's name finds the asset.
                                        const UIAsset* font = response.Find(response.module);
                                        done(font ? font->font : nullptr);
                                      });
}

void UIManager::LoadCommonSpriteAsync(const std::string& module, const std::string& name,
                                      VeGameAction<SpriteRef> done) {
  UIAssetSource::Instance().LoadAsset(UIAssetKind::Sprite, module, name,
                                      [done](const UIAssetResponse& response) {
                                        const auto& asset = response.loadedAsset;
                                        done(asset ? asset->sprite : nullptr);
                                      });
}

void UIManager::LoadCommonAllSpriteAsync(const std::string& module, VeGameAction<> done) {
  // The response is dropped. After `done` the sprites can be read with GetCommomSprites.
  UIAssetSource::Instance().LoadAllAssets(UIAssetKind::Sprite, module,
                                          [done](const UIAssetResponse&) { done(); });
}

void UIManager::LoadCommonTextureAsync(const std::string& name, VeGameAction<TextureRef> done) {
  UIAssetSource::Instance().LoadAsset(UIAssetKind::Texture, name, name,
                                      [done](const UIAssetResponse& response) {
                                        const UIAsset* texture = response.Find(response.module);
                                        done(texture ? texture->texture : nullptr);
                                      });
}

// The answers are copies: a look-up must not point into a temporary one.
FontRef UIManager::GetCommomFont(const std::string& name) const {
  const UIAssetResponse loaded =
      UIAssetSource::Instance().GetAssetResponse(UIAssetKind::Font, name);
  const UIAsset* font = loaded.Find(name);
  return font ? font->font : nullptr;
}

SpriteRef UIManager::GetCommomSprite(const std::string& module, const std::string& name) const {
  const UIAssetResponse loaded =
      UIAssetSource::Instance().GetAssetResponse(UIAssetKind::Sprite, module);
  const UIAsset* sprite = loaded.Find(name);
  return sprite ? sprite->sprite : nullptr;
}

std::vector<SpriteRef> UIManager::GetCommomSprites(const std::string& module) const {
  const UIAssetResponse loaded =
      UIAssetSource::Instance().GetAssetResponse(UIAssetKind::Sprite, module);
  std::vector<SpriteRef> sprites;
  for (const UIAsset& asset : loaded.assets) {
    // Assets without a sprite are left out, so the result can be shorter than the module's asset
    // list.
    if (asset.sprite) sprites.push_back(asset.sprite);
  }
  return sprites;
}

TextureRef UIManager::GetCommomTexture(const std::string& name) const {
  const UIAssetResponse loaded =
      UIAssetSource::Instance().GetAssetResponse(UIAssetKind::Texture, name);
  const UIAsset* texture = loaded.Find(name);
  return texture ? texture->texture : nullptr;
}

}  // namespace plinkora::framework
