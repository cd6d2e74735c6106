#pragma once

#include "platform/scene/behaviour.h"

namespace plinkora::framework {

// Once, stretches its node along one axis by as much as the main canvas exceeds the design size.
class U2DAdapterScaler : public Component {
 public:
  enum class ScaleMode { Width = 1, Height = 2 };

  void DeclareFields(Fields& fields) override;

  ScaleMode mode = ScaleMode::Width;

 protected:
  void Awake() override;
};

// Once, on a tall screen, moves or resizes its node to make way for the notch.
class UIphoneXAdapter : public Behaviour {
 public:
  enum class XAdapterType { Height = 1, Pos = 2, TargetHeight = 3, RateHeight = 4 };
  enum class HandleType { TwoD = 1, RectTransform = 2 };

  void DeclareFields(Fields& fields) override;

  // Until it is set, the adapter does nothing.
  XAdapterType type{};
  HandleType handle = HandleType::RectTransform;
  float pos = 53.f;
  float height = 53.f;
  // For TargetHeight: the node becomes as high as this one is far away.
  Handle<Node> targetTransform;

 protected:
  void Start() override;

 private:
  void AdaptRect();
};

}  // namespace plinkora::framework
