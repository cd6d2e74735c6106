#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora::framework {

// Turns its node for ever.
class URotateAnim : public Behaviour {
 public:
  void DeclareFields(Fields& fields) override;

  // Degrees anticlockwise a second.
  float speed = 1.f;

 protected:
  void Update() override;
};

// Shrinks its node a little while it is pressed.
class UScale : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& /*event*/) override { node().SetLocalScale(mTargetScale); }
  void OnPointerUp(const PointerEvent& /*event*/) override { node().SetLocalScale(mDefaultScale); }

 protected:
  void Awake() override;

 private:
  Vec2 mDefaultScale;
  Vec2 mTargetScale;
};

}  // namespace plinkora::framework
