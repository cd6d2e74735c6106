/*
 * Adjusts nodes once to the shape of the screen, in Awake or Start, and does not follow later
 * changes. U2DAdapterScaler sets a scale from the main canvas, while UIphoneXAdapter shifts or
 * resizes its node by the declared fields, and only when the app is full screen. The EnumNames
 * overloads pair each mode with its name.
 */
#include "framework/ui/widgets/screen_adapters.h"

#include <array>

#include "framework/content/transform_hub.h"
#include "framework/runtime/core/vellix_app.h"
#include "platform/scene/fields.h"
#include "platform/ui/canvas.h"

namespace plinkora::framework {

// The argument's type alone picks the overload; its value is not used.
constexpr auto EnumNames(U2DAdapterScaler::ScaleMode /*mode*/) {
  using enum U2DAdapterScaler::ScaleMode;
  return std::array{EnumName{"Width", Width}, EnumName{"Height", Height}};
}

constexpr auto EnumNames(UIphoneXAdapter::XAdapterType /*type*/) {
  using enum UIphoneXAdapter::XAdapterType;
  return std::array{EnumName{"Height", Height}, EnumName{"Pos", Pos},
                    EnumName{"TargetHeight", TargetHeight}, EnumName{"RateHeight", RateHeight}};
}

constexpr auto EnumNames(UIphoneXAdapter::HandleType /*type*/) {
  using enum UIphoneXAdapter::HandleType;
  return std::array{EnumName{"TwoD", TwoD}, EnumName{"RectTransform", RectTransform}};
}

void U2DAdapterScaler::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("mode", mode);
}

void U2DAdapterScaler::Awake() {
  const int axis = mode == ScaleMode::Width ? 0 : 1;
  Vec2 scale = node().localScale();
  // Replaces the node's scale on this axis and keeps the other. A canvas of 1200 against a design
  // size of 1000 gives 1.2. The hub must already hold the main canvas.
  scale[axis] =
      TransformHub::Instance().mainCanvas->node().size()[axis] / Screen::kDesignSize[axis];
  node().SetLocalScale(scale);
}

void UIphoneXAdapter::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("type", type);
  fields.Add("handle", handle);
  fields.Add("pos", pos);
  fields.Add("height", height);
  fields.Add("targetTransform", targetTransform);
}

void UIphoneXAdapter::Start() {
  if (!VellixApp::Instance().isFullScreen) return;
  if (handle == HandleType::RectTransform) {
    AdaptRect();
  } else if (type == XAdapterType::Pos) {
    node().SetLocalPosition(node().localPosition() + Vec2(0.f, pos));
  }
}

void UIphoneXAdapter::AdaptRect() {
  if (type == XAdapterType::Height) {
    node().SetSizeDelta(node().sizeDelta() + Vec2(0.f, height));
  } else if (type == XAdapterType::Pos) {
    node().SetAnchoredPosition(node().anchoredPosition() + Vec2(0.f, pos));
  } else if (type == XAdapterType::TargetHeight) {
    // Both positions are local, so the distance is meaningful when the two nodes share a parent.
    // It is the straight line: an offset of (30, 40) gives a height of 50.
    const Vec2 way = targetTransform->localPosition() - node().localPosition();
    node().SetSizeDelta({node().size().x, way.Length()});
  }
}

}  // namespace plinkora::framework
