#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/screens/registry/game_panel.h"
#include "platform/animation/tween.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/node.h"

// The widgets that popups keep pointers to.
namespace plinkora {
class Button;
class Image;
class Text;
}  // namespace plinkora

namespace plinkora::game {

enum class PopupOpenEffect { ScaleIn, StretchIn, ChildrenOnly };
enum class PopupHideEffect { ScaleOut, SpinOut };
enum class ChildAppearKind { Pop, Show, FadeInText, FadeInImage, GrowY };

// One beat of a popup's staggered reveal.
struct ScaleEffect {
  // Child paths joined by "|".
  std::string paths;
  // After the previous beat, in units of PopUpBase::timebase.
  int delay = 0;
  ChildAppearKind kind = ChildAppearKind::Pop;
};

// The base of every screen and dialog: its identity in the registry, its hooks, and the effects
// with which it opens and closes. Open one through UICtr and close it with HidePanel, so that the
// dimming masks follow.
class PopUpBase : public Behaviour {
 public:
  static constexpr float timebase = 0.05f;

  virtual std::string_view PopName() const = 0;
  virtual GamePanel PopType() const = 0;
  // Without effects the popup is simply switched on and off.
  virtual bool PlayOpenEffect() const { return false; }
  // While it is open, the first-level mask stays on.
  virtual bool NeedShowMask() const { return false; }
  virtual PopupOpenEffect OpenEffectType() const { return openEffectType_; }
  virtual PopupHideEffect HideEffectType() const { return hideEffectType_; }
  void SetOpenEffectType(PopupOpenEffect effect) { openEffectType_ = effect; }
  void SetHideEffectType(PopupHideEffect effect) { hideEffectType_ = effect; }

  // A class that overrides one of the two keeps the other in view with `using PopUpBase::Show;`.
  virtual void Show();
  virtual void Show(const std::string& argument);
  // Does nothing to a popup that is closed or already closing.
  virtual void Hide();
  void HidePanel();
  // Still on screen, but deaf to input.
  bool closing() const { return closing_; }

  // The part that ScaleIn scales in place of the whole popup.
  Node* ShowScaleEffect = nullptr;
  bool IsInitComponents = false;
  // The children that StretchIn unrolls, and those revealed after them.
  std::vector<std::string> DrawEffects;
  std::vector<ScaleEffect> ScaleEffects;

 protected:
  // Finds the children and fills the effect tables, once. An override calls its base's last.
  virtual void InitPanelComponents() { IsInitComponents = true; }
  // Binds the buttons, once, before the popup's first frame.
  virtual void InitEventListener() {}
  virtual void OnAwake() {}
  virtual void OnStart() { InitEventListener(); }
  virtual void OnUpdate() {}
  virtual void OnBaseEnabled() {}

  virtual void ShowPanelOpenEffect();
  virtual void ShowPanelHideEffect();
  virtual void ShowRotateHideEffect();
  // The end of every hide, once for each showing. An override calls its base's first.
  virtual void DoHidePanel();

  void SetEventListener(Button& button, Action callback);
  // The same for the button on the child at `path`.
  void SetEventListener(std::string_view path, Action callback);
  // Writes the text on the child at `path`.
  void SetText(std::string_view path, std::string text);

  void SetDynamicShowEffect();
  void SetDynamicShowEffectWithoutDraw();
  Task<> DoShowObjectScale();

 private:
  void Awake() final;
  void Start() final { OnStart(); }
  void Update() final { OnUpdate(); }
  void OnEnable() final { OnBaseEnabled(); }

  void StopClosing();
  void StartReveal();

  PopupOpenEffect openEffectType_ = PopupOpenEffect::ScaleIn;
  PopupHideEffect hideEffectType_ = PopupHideEffect::ScaleOut;
  Tween openTweener_;
  Tween hideTweener;
  Tween hideRotateTweener;
  RoutineId reveal_ = RoutineId::None;
  bool closing_ = false;
};

// A dialog: it opens over the first-level mask with `Effect`, whatever SetOpenEffectType says.
// `Base` is PopUpBase or a popup built on it, such as ADPopUp.
template <PopupOpenEffect Effect, class Base = PopUpBase>
class DialogPopUp : public Base {
 public:
  bool PlayOpenEffect() const override { return true; }
  bool NeedShowMask() const override { return true; }
  PopupOpenEffect OpenEffectType() const override { return Effect; }
};

// Greys a button with all that is drawn on it and makes it deaf, or undoes both.
void SetButtonAvailable(Button& button, bool available);
// The grey-out alone, for a node and everything under it: 1 is grey and 0 is full colour.
void SetGreyFactor(Node& node, float factor);

}  // namespace plinkora::game
