/*
 * Turns pointer clicks into events, dropping or pairing them by the real time since the last one
 * that counted. The button listener raises its own events and then the global one. The click
 * listener checks on each click whether `onDoubleClick` has a subscriber, so its mode can change
 * at run time. The global events live in one engine-owned object that all listeners share.
 */
#include "framework/ui/listeners/click_listeners.h"

#include "framework/ui/ui_util.h"
#include "platform/core/engine_owned.h"

namespace plinkora::framework {
namespace {

struct GlobalClickEvents {
  Event<> onEachButtonClick;
  Event<> onEachClick;
};

}  // namespace

Event<>& UButtonListener::onEachButtonClick() {
  return EngineOwned<GlobalClickEvents>().onEachButtonClick;
}

void UButtonListener::OnPointerClick(const PointerEvent& /*event*/) {
  if (!mLastClickTime.Accept(kGapime)) return;
  onIntClick.Raise(mData);
  onClick.Raise();
  onEachButtonClick().Raise();
}

UButtonListener& UButtonListener::Attach(Node& node) {
  UIUtil::AddRaycastTarget(node);
  return Attachable::Attach(node);
}

Event<>& UClickListener::onEachClick() { return EngineOwned<GlobalClickEvents>().onEachClick; }

void UClickListener::OnPointerClick(const PointerEvent& /*event*/) {
  if (onDoubleClick.empty()) {
    ReportSingleClick();
  } else {
    DetectDoubleClick();
  }
}

UClickListener& UClickListener::Attach(Node& node) {
  UIUtil::AddRaycastTarget(node);
  return Attachable::Attach(node);
}

void UClickListener::ReportSingleClick() {
  if (!mLastClickTime.Accept(kGapime)) return;
  onClick.Raise(node(), mData);
  onSingleClick.Raise();
  if (mUseGlobalEvent) onEachClick().Raise();
}

void UClickListener::DetectDoubleClick() {
  // Clicks at 1.0, 1.1 and 1.2 seconds raise one double click: the second completes the pair and
  // resets the count, so the third only begins a new pair.
  const bool completesPair = mClickCount == 1 && mLastClickTime.IsWithin(kDuobleClickTime);
  mClickCount = completesPair ? 0 : 1;
  mLastClickTime.Mark();
  if (completesPair) onDoubleClick.Raise(node(), mData);
}

}  // namespace plinkora::framework
