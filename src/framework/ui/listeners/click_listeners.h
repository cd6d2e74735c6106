#pragma once

#include "framework/ui/listeners/listener.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora::framework {

// Reports clicks, but none that comes within `kGapime` of the last. `Get` also makes the node a
// raycast target.
class UButtonListener : public Component, public ClickHandler, public Attachable<UButtonListener> {
 public:
  static constexpr double kGapime = 0.3;

  // Raised last, for every accepted click of every button listener.
  static Event<>& onEachButtonClick();

  void OnPointerClick(const PointerEvent& event) override;

  Event<> onClick;
  Event<int> onIntClick;
  int mData = -1;

 private:
  friend Attachable;
  static UButtonListener& Attach(Node& node);

  ClickTime mLastClickTime;
};

// Reports single clicks as a button listener does. While `onDoubleClick` has a subscriber it
// reports double clicks instead, and nothing else.
class UClickListener : public Component, public ClickHandler, public Attachable<UClickListener> {
 public:
  static constexpr double kDuobleClickTime = 0.2;
  static constexpr double kGapime = 0.3;

  // Raised last, for the single clicks of every listener that has not opted out.
  static Event<>& onEachClick();
  void UseGlogalEvent(bool use) { mUseGlobalEvent = use; }

  void OnPointerClick(const PointerEvent& event) override;

  NodeEvent onClick;
  Event<> onSingleClick;
  NodeEvent onDoubleClick;
  int mData = -1;

 private:
  friend Attachable;
  static UClickListener& Attach(Node& node);

  void ReportSingleClick();
  void DetectDoubleClick();

  bool mUseGlobalEvent = true;
  ClickTime mLastClickTime;
  int mClickCount = 0;
};

}  // namespace plinkora::framework
