#pragma once

#include "framework/ui/listeners/listener.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/collider.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora::framework {

// Reports every release, and every press that does not follow the last one too closely.
class UDownUpListener : public Component, public PressHandler, public Attachable<UDownUpListener> {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { onUp.Raise(node(), mData); }

  NodeEvent onDown;
  NodeEvent onUp;
  int mData = -1;

 private:
  ClickTime mLastClickTime;
};

// Press and hold: raises `onPress` over and over while held, or `onClick` after a short press.
// It is enabled only while it is held.
class UPressListener : public Behaviour {
 public:
  // A listener that is there already keeps its own timing.
  static UPressListener& Get(Node& node, int gapFrames, int delayFrames);

  void DeclareFields(Fields& fields) override;

  NodeEvent onPress;
  NodeEvent onClick;
  int mData = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool /*focused*/) override { Up(); }
  void OnEnable() override;
  void OnDestroy() override { Up(); }

 private:
  void Down();
  void Up();

  int mGapFrame = 0;
  bool mIsDown = false;
  int mExecFrame = 0;
  int mDelayTime = 0;
  int mDelayVal = 0;
};

// Reports presses on an object with a collider, unless the UI lies between.
class UThreeDListener : public Component,
                        public ColliderHandler,
                        public Attachable<UThreeDListener> {
 public:
  void OnColliderDown(const PointerEvent& event) override;
  void OnColliderUp(const PointerEvent& event) override;

  NodeEvent onDown;
  NodeEvent onUp;
  int mData = -1;

 private:
  friend Attachable;
  static UThreeDListener& Attach(Node& node);

  // The present press began over the UI.
  bool mIsTouchUI = false;
};

}  // namespace plinkora::framework
