#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/scroll_view.h"

namespace plinkora::framework {

// Beside a scroll view whose children are of one size: at the end of a drag, glides the child that
// is nearest to the middle of the view into the middle.
class UScrollRectCenter : public Behaviour, public DragHandler {
 public:
  enum class CenterType { Horizontal = 1, Vertical = 2 };
  using OnCenterHandler = Event<Node&>;

  // Works out where each child is centred. Call it again when the children have changed.
  void GenChildPos();
  // Announces the child whose centring coordinate is nearest, and returns that coordinate. With no
  // children it returns `current`.
  float FindClosestPos(float current);

  void OnDrag(const PointerEvent& /*event*/) override { mStartCentering = false; }
  void OnEndDrag(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  float centerSpeed = 9.f;
  Vec2 cellSize;
  float gap = 0.f;
  CenterType moveType = CenterType::Horizontal;
  OnCenterHandler onCenter;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int axis() const { return moveType == CenterType::Horizontal ? 0 : 1; }

  Handle<ScrollView> mScrollView;
  Handle<Node> mContent;
  std::vector<float> mChildrenPos;
  float mTargetPos = 0.f;
  bool mStartCentering = false;
};

}  // namespace plinkora::framework
