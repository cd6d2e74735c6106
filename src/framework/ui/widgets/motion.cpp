#include "framework/ui/widgets/motion.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {
namespace {

constexpr float kPressedScale = 0.95f;

}  // namespace

void URotateAnim::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("speed", speed);
}

// Wrapped, or after some hours a frame's step would be lost in the rounding of the angle.
void URotateAnim::Update() {
  const float degrees = node().localRotation() + speed * Clock::Instance().deltaTime();
  node().SetLocalRotation(std::fmod(degrees, 360.f));
}

void UScale::Awake() {
  mDefaultScale = node().localScale();
  mTargetScale = mDefaultScale * kPressedScale;
}

}  // namespace plinkora::framework
