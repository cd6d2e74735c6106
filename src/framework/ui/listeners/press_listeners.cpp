/*
 * Turns raw presses into press, hold and release events. The hold listener subscribes to a down-up
 * listener on its own node in `Start`; `Down` arms its frame counters, `Update` runs them, and
 * `Up` decides between a click and a last repeat. The collider listener works alone and asks the
 * UI at both ends of a press.
 */
#include "framework/ui/listeners/press_listeners.h"

#include <utility>

#include "framework/runtime/telemetry/q_logger.h"
#include "framework/ui/ui_util.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {
namespace {

constexpr double kPressGapSeconds = 0.3;

}  // namespace

void UDownUpListener::OnPointerDown(const PointerEvent& /*event*/) {
  if (mLastClickTime.Accept(kPressGapSeconds)) onDown.Raise(node(), mData);
}

UPressListener& UPressListener::Get(Node& node, int gapFrames, int delayFrames) {
  if (auto* existing = node.GetComponent<UPressListener>()) return *existing;
  auto& listener = node.AddComponent<UPressListener>();
  listener.mGapFrame = gapFrames;
  listener.mDelayTime = delayFrames;
  listener.mDelayVal = delayFrames;
  return listener;
}

void UPressListener::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("mGapFrame", mGapFrame);
  fields.Add("mDelayTime", mDelayTime);
}

void UPressListener::Start() {
  mData = 1;
  auto& pointer = UDownUpListener::Get(node());
  pointer.onDown.Subscribe(*this, [this](Node&, int) { Down(); });
  pointer.onUp.Subscribe(*this, [this](Node&, int) { Up(); });
}

void UPressListener::Update() {
  // With a delay of 3 frames and a gap of 2, `onPress` is raised on the third update after the
  // press, then on the fifth and the seventh. A gap of 0 or 1 raises it on every update.
  if (!mIsDown || --mDelayVal > 0) return;
  const bool due = mExecFrame <= 0;
  mExecFrame = (due ? mGapFrame : mExecFrame) - 1;
  if (due) onPress.Raise(node(), mData);
}

// A node that was hidden while held never heard the release, and must not go on repeating.
void UPressListener::OnEnable() { mIsDown = false; }

void UPressListener::Down() {
  SetEnabled(true);
  // Set after enabling, because `OnEnable` clears the flag.
  mIsDown = true;
  mExecFrame = 0;
  mDelayVal = mDelayTime;
}

void UPressListener::Up() {
  SetEnabled(false);
  // Also reached on a change of focus, on destruction, and on the release of a press that came too
  // soon to be reported. Without a press under way, none of these may raise an event.
  if (!std::exchange(mIsDown, false)) return;
  const bool repeating = !onPress.empty() && mDelayVal <= 0;
  (repeating ? onPress : onClick).Raise(node(), mData);
}

void UThreeDListener::OnColliderDown(const PointerEvent& /*event*/) {
  // Kept until the release, so that a press begun over the UI stays silent even if it ends
  // elsewhere.
  mIsTouchUI = UIUtil::IsTouchUI();
  if (!mIsTouchUI) onDown.Raise(node(), mData);
}

void UThreeDListener::OnColliderUp(const PointerEvent& /*event*/) {
  if (!mIsTouchUI && !UIUtil::IsTouchUI()) onUp.Raise(node(), mData);
}

UThreeDListener& UThreeDListener::Attach(Node& node) {
  if (node.GetComponent<UThreeDListener>() == nullptr && node.GetComponent<Collider>() == nullptr) {
    QLogger::Error("Can Not Found Collier");
  }
  return Attachable::Attach(node);
}

}  // namespace plinkora::framework
