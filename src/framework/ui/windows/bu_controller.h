#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/ui/windows/i_ui_view_data.h"
#include "framework/ui/windows/u_controller_agent_base.h"
#include "framework/ui/windows/window_tween.h"
#include "platform/scene/node.h"

namespace plinkora::framework {

// The code of one window. A subclass names its template and overrides the hooks it needs; the
// UIManager makes the one instance of each subclass and takes it through its life.
class BUController : public IUIViewData, public std::enable_shared_from_this<BUController> {
 public:
  using AgentType = std::unique_ptr<UControllerAgentBase> (*)();

  // Where a window's object waits while it is not shown.
  static constexpr float kParkedX = -5000.f;

  // The UI module that holds the window's assets, and its template in there.
  virtual std::string uiName() const = 0;
  virtual std::string templateName() const = 0;
  virtual AgentType agentType() const { return &MakeAgent<UControllerAgentBase>; }
  virtual UViewLayer layer() const { return layer_; }
  virtual void SetLayer(UViewLayer layer) { layer_ = layer; }
  virtual std::string ToString() const;

  // False refuses an `Open`.
  virtual bool OnUIOpenRequest() { return true; }
  virtual void OnCommand(int /*command*/) {}
  // Once, before the first showing.
  virtual void OnUIInit() {}
  // An override of these five calls its base, or the subscribed callbacks do not run.
  virtual void OnUIWillShow() { InvokeWillShowCallback(); }
  virtual void OnUIShown() { InvokeShownCallback(); }
  virtual void OnUIWillHide() { InvokeWillHideCallback(); }
  virtual void OnUIHided() { InvokeHidedCallback(); }
  virtual void OnUIDispose() { InvokeDisposeCallback(); }
  virtual void OnOrderChange() {}

  IUIViewData& ChangeTween(bool animate) override;
  IUIViewData& SwitchTween(bool animate) override;
  IUIViewData& SetOrder(int value) override;
  IUIViewData& SetUiData(std::any data) override;
  IUIViewData& SetCloseTag(int tag);
  IUIViewData& HideSelf(bool hasTween);

  IUIViewData& OnPreloaded(WindowAction call) override { return Add(preload_.withWindow, call); }
  IUIViewData& OnPreloaded(VeGameAction<> call) override { return Add(preload_.plain, call); }
  IUIViewData& OnWillShow(WindowAction call) override { return Add(willShow_.withWindow, call); }
  IUIViewData& OnWillShow(VeGameAction<> call) override { return Add(willShow_.plain, call); }
  IUIViewData& OnShown(WindowAction call) override { return Add(shown_.withWindow, call); }
  IUIViewData& OnShown(VeGameAction<> call) override { return Add(shown_.plain, call); }
  IUIViewData& OnWillHide(WindowAction call) override { return Add(willHide_.withWindow, call); }
  IUIViewData& OnWillHide(VeGameAction<> call) override { return Add(willHide_.plain, call); }
  IUIViewData& OnHided(WindowAction call) override { return Add(hided_.withWindow, call); }
  IUIViewData& OnHided(VeGameAction<> call) override { return Add(hided_.plain, call); }
  IUIViewData& OnDispose(WindowAction call) override { return Add(dispose_.withWindow, call); }
  IUIViewData& OnDispose(VeGameAction<> call) override { return Add(dispose_.plain, call); }

  void InvokePreloadCallback() { RunOnce(preload_); }
  void InvokeWillShowCallback() { RunOnce(willShow_); }
  void InvokeShownCallback() { RunOnce(shown_); }
  void InvokeWillHideCallback() { RunOnce(willHide_); }
  void InvokeHidedCallback() { RunOnce(hided_); }
  void InvokeDisposeCallback() { RunOnce(dispose_); }

  // Shown, or on its way there.
  bool IsShowing() const { return IsBetween(ULifeState::ShowStart, ULifeState::Showed); }
  // On screen, and not asked to leave.
  bool IsShowed() const;
  bool IsHiding() const { return IsBetween(ULifeState::HideStart, ULifeState::Hided); }
  bool IsClosing() const { return IsBetween(ULifeState::CloseStart, ULifeState::CloseAnim); }

  // The steps that the manager takes.
  void OnBorn(std::string className);
  void CheckInitEvent();
  void OnDispose() { OnUIDispose(); }
  bool HasSceneObject() const { return static_cast<bool>(sceneObject); }
  void HideSceneObject() { PlaceSceneObject(kParkedX, false); }
  void ShowSceneObject() { PlaceSceneObject(0.f, true); }
  void DestorySceneObject();

  Node* transform() const { return sceneObject.get(); }
  Node* rectTransform() const;
  IUITweenEffect* tween() const { return tween_.get(); }
  // Also turns `tweenSwitch` on.
  void SetTween(IUITweenEffect* tween);
  void KillTween() const;

  // The simple name of its class.
  std::string name;
  std::unique_ptr<UControllerAgentBase> agent;
  Handle<Node> sceneObject;
  ULifeState state = ULifeState::None;
  URequestCmd requestCmd = URequestCmd::None;
  bool isInit = false;

  // Its place in its layer, and the sorting order and depth that follow from it.
  int orderIndex = 0;
  int order = 0;
  int zIndex = 0;
  // The object has not been given those values yet.
  bool isLayerDirty = true;

  // For the window and its callers; the manager reads none of them.
  int openTag = 0;
  int closeTag = 0;
  std::any uiData;

  bool tweenSwitch = false;
  // For the next transition only: each one ends by taking `tweenSwitch` again.
  bool tweenChangeValue = true;

 protected:
  // What an override of `agentType` returns the address of.
  template <class Agent>
  static std::unique_ptr<UControllerAgentBase> MakeAgent() {
    return std::make_unique<Agent>();
  }

 private:
  struct Callbacks {
    WindowAction withWindow;
    VeGameAction<> plain;
  };

  template <class Callback>
  IUIViewData& Add(Callback& list, const Callback& callback) {
    list += callback;
    return *this;
  }
  void RunOnce(Callbacks& callbacks);
  bool IsBetween(ULifeState first, ULifeState last) const {
    return first <= state && state <= last;
  }
  void PlaceSceneObject(float x, bool active);

  UViewLayer layer_ = UViewLayer::Middle;
  Handle<IUITweenEffect> tween_;
  Callbacks preload_;
  Callbacks willShow_;
  Callbacks shown_;
  Callbacks willHide_;
  Callbacks hided_;
  Callbacks dispose_;
};

// Whoever runs a window's hooks holds one of these, because a hook may close the window.
using WindowRef = std::shared_ptr<BUController>;

}  // namespace plinkora::framework
