/*
 * Centers a child of a scroll view when a drag ends. `Awake` takes the view's content and stores
 * one content position for each child. `OnEndDrag` picks the stored position closest to the
 * content, and `Update` eases the content toward it along the chosen axis. Without a scroll view
 * the content stays null, and drags do nothing.
 */
#include "framework/ui/lists/u_scroll_rect_center.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

constexpr auto EnumNames(UScrollRectCenter::CenterType) {
  using enum UScrollRectCenter::CenterType;
  return std::array{EnumName{"Horizontal", Horizontal}, EnumName{"Vertical", Vertical}};
}

void UScrollRectCenter::GenChildPos() {
  // The list is not kept in step with the children, so this must run again after they, the sizes
  // or the axis change.
  mChildrenPos.clear();
  if (!mContent) return;
  const float cell = cellSize[axis()];
  // With a view of 500, cells of 100 and a gap of 20, the positions are 200, 80 and -40. A content
  // at 100 is then closest to 80, the second child.
  float position = node().size()[axis()] / 2.f - cell / 2.f;
  for (int child = 0; child < mContent->childCount(); ++child) {
    mChildrenPos.push_back(position);
    position -= cell + gap;
  }
}

float UScrollRectCenter::FindClosestPos(float current) {
  if (mChildrenPos.empty()) return current;
  const auto closest = std::ranges::min_element(
      mChildrenPos, {}, [current](float position) { return std::abs(position - current); });
  const float position = *closest;
  const auto child = static_cast<int>(closest - mChildrenPos.begin());
  // Children may have been removed since the positions were stored. The event comes as the glide
  // begins, not on arrival.
  if (child < mContent->childCount()) onCenter.Raise(mContent->Child(child));
  return position;
}

void UScrollRectCenter::OnEndDrag(const PointerEvent& /*event*/) {
  if (!mContent) return;
  // What is left of the fling would pull against the glide.
  mScrollView->StopMovement();
  mStartCentering = true;
  mTargetPos = FindClosestPos(mContent->localPosition()[axis()]);
}

void UScrollRectCenter::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("centerSpeed", centerSpeed);
  fields.Add("cellSize", cellSize);
  fields.Add("gap", gap);
  fields.Add("moveType", moveType);
}

void UScrollRectCenter::Awake() {
  mScrollView = node().GetComponent<ScrollView>();
  if (!mScrollView) {
    Log::Error("CenterOnChild: No ScrollRect");
    return;
  }
  mContent = mScrollView->content();
  mScrollView->SetMovement(ScrollMovement::Unrestricted);
  GenChildPos();
}

void UScrollRectCenter::Update() {
  if (!mStartCentering) return;
  const float share = std::clamp(centerSpeed * Clock::Instance().deltaTime(), 0.f, 1.f);
  Vec2 position = mContent->localPosition();
  // Covers a share of what is left: at a share of 0.2, a distance of 100 shrinks to 80 and then
  // 64. It may never reach zero, which is why the glide ends within `kArrivalDistance`.
  position[axis()] = Lerp(position[axis()], mTargetPos, share);
  mContent->SetLocalPosition(position);
  mStartCentering = std::abs(position[axis()] - mTargetPos) >= kArrivalDistance;
}

}  // namespace plinkora::framework
