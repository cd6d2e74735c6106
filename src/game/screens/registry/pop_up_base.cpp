#include "game/screens/registry/pop_up_base.h"

#include "game/board/shell/yielders.h"
#include "game/screens/registry/ui_ctr.h"
#include "platform/core/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace plinkora::game {
namespace {

constexpr float kScaleSeconds = 0.4f;
constexpr float kScaleOutDeactivateSeconds = 0.3f;
constexpr float kSpinOutSeconds = 0.8f;
constexpr float kSpinOutDeactivateSeconds = 0.75f;
constexpr float kSpinOutDegrees = 480.f;
constexpr float kStretchSeconds = 0.3f;
constexpr float kChildGrowSeconds = 0.2f;
constexpr float kChildFadeSeconds = 0.3f;
constexpr float kChildPopOvershoot = 2.f;
constexpr Vec2 kRolledUp{1.f, 0.f};
constexpr std::string_view kDoHidePanel = "DoHidePanel";

void FadeIn(Graphic& graphic) {
  graphic.node().SetLocalScale(1.f);
  graphic.SetAlpha(0.f);
  Tween::Fade(graphic, 1.f, kChildFadeSeconds);
}

void Reveal(Node& child, ChildAppearKind kind) {
  switch (kind) {
    case ChildAppearKind::Pop:
      Tween::Scale(child, 1.f, kChildGrowSeconds).Ease(Easing::OutBack, kChildPopOvershoot);
      break;
    case ChildAppearKind::Show:
      child.SetLocalScale(1.f);
      break;
    case ChildAppearKind::FadeInText:
      FadeIn(child.Get<Text>());
      break;
    case ChildAppearKind::FadeInImage:
      FadeIn(child.Get<Image>());
      break;
    case ChildAppearKind::GrowY:
      child.SetLocalScale(kRolledUp);
      Tween::ScaleY(child, 1.f, kChildGrowSeconds);
      break;
  }
}

}  // namespace

void PopUpBase::Awake() {
  OnAwake();
  if (!IsInitComponents) InitPanelComponents();
}

void PopUpBase::Show() {
  StopClosing();
  node().SetActive(true);
  if (!IsInitComponents) InitPanelComponents();
  if (!PlayOpenEffect()) return;
  switch (OpenEffectType()) {
    case PopupOpenEffect::ScaleIn:
      ShowPanelOpenEffect();
      break;
    case PopupOpenEffect::StretchIn:
      SetDynamicShowEffect();
      break;
    case PopupOpenEffect::ChildrenOnly:
      SetDynamicShowEffectWithoutDraw();
      break;
  }
}

void PopUpBase::Show(const std::string& /*argument*/) { Show(); }

// A hide effect leaves the popup shrunk and perhaps turned, which not every open effect undoes.
void PopUpBase::StopClosing() {
  hideTweener.Kill();
  hideRotateTweener.Kill();
  CancelInvoke(kDoHidePanel);
  closing_ = false;
  node().SetInputBlocked(false);
  if (!PlayOpenEffect()) return;
  node().SetLocalScale(1.f);
  node().SetLocalRotation(0.f);
}

void PopUpBase::Hide() {
  if (closing_ || !node().activeSelf()) return;
  if (!PlayOpenEffect()) {
    DoHidePanel();
    return;
  }
  // The popup stays on screen for a moment, and a second tap on it would pay twice.
  closing_ = true;
  node().SetInputBlocked(true);
  openTweener_.Kill();
  switch (HideEffectType()) {
    case PopupHideEffect::ScaleOut:
      ShowPanelHideEffect();
      break;
    case PopupHideEffect::SpinOut:
      ShowRotateHideEffect();
      break;
  }
}

void PopUpBase::HidePanel() { UICtr::Instance().HideUIPanel(PopType()); }

void PopUpBase::DoHidePanel() {
  closing_ = false;
  node().SetActive(false);
  UICtr::Instance().CheckHideBGMask();
}

void PopUpBase::ShowPanelOpenEffect() {
  Node& target = ShowScaleEffect ? *ShowScaleEffect : node();
  target.SetLocalScale(0.f);
  openTweener_ = Tween::Scale(target, 1.f, kScaleSeconds).Ease(Easing::OutBack);
}

void PopUpBase::ShowPanelHideEffect() {
  node().SetLocalScale(1.f);
  hideTweener = Tween::Scale(node(), 0.f, kScaleSeconds).Ease(Easing::InOutBack);
  Invoke(kDoHidePanel, kScaleOutDeactivateSeconds, [this] { DoHidePanel(); });
}

void PopUpBase::ShowRotateHideEffect() {
  node().SetLocalRotation(0.f);
  hideRotateTweener =
      Tween::Rotate(node(), kSpinOutDegrees, kSpinOutSeconds).Relative().Ease(Easing::InBack);
  node().SetLocalScale(1.f);
  hideTweener = Tween::Scale(node(), 0.f, kSpinOutSeconds).Ease(Easing::InBack);
  Invoke(kDoHidePanel, kSpinOutDeactivateSeconds, [this] { DoHidePanel(); });
}

void PopUpBase::SetDynamicShowEffect() {
  node().SetLocalScale(1.f);
  if (DrawEffects.empty()) return;
  for (const std::string& path : DrawEffects) {
    Node& child = node().At(path);
    child.SetLocalScale(kRolledUp);
    Tween::ScaleY(child, 1.f, kStretchSeconds).Ease(Easing::OutBack);
  }
  StartReveal();
}

void PopUpBase::SetDynamicShowEffectWithoutDraw() {
  node().SetLocalScale(1.f);
  StartReveal();
}

void PopUpBase::StartReveal() {
  for (const ScaleEffect& effect : ScaleEffects) {
    for (const std::string& path : Split(effect.paths, "|")) node().At(path).SetLocalScale(0.f);
  }
  StopRoutine(reveal_);
  reveal_ = StartRoutine(DoShowObjectScale());
}

Task<> PopUpBase::DoShowObjectScale() {
  for (const ScaleEffect& effect : ScaleEffects) {
    const float seconds = static_cast<float>(effect.delay) * timebase;
    auto pause = Yielders::Instance().GetWaitForSeconds(seconds)->Begin();
    co_await pause;
    for (const std::string& path : Split(effect.paths, "|")) {
      Node& child = node().At(path);
      if (child.activeSelf()) Reveal(child, effect.kind);
    }
  }
}

void PopUpBase::SetEventListener(Button& button, Action callback) {
  button.onClick.Subscribe(*this, std::move(callback));
}

void PopUpBase::SetEventListener(std::string_view path, Action callback) {
  SetEventListener(node().At<Button>(path), std::move(callback));
}

void PopUpBase::SetText(std::string_view path, std::string text) {
  node().At<Text>(path).SetText(std::move(text));
}

void SetButtonAvailable(Button& button, bool available) {
  button.SetInteractable(available);
  SetGreyFactor(button.node(), available ? 0.f : 1.f);
}

void SetGreyFactor(Node& node, float factor) {
  for (Graphic* graphic : node.GetComponents<Graphic>()) graphic->SetGrey(factor);
  for (const auto& child : node.children()) SetGreyFactor(*child, factor);
}

}  // namespace plinkora::game
