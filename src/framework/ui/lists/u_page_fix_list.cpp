/*
 * Snaps a scroll view to pages when a drag ends. `Start` sizes the content and works out each
 * page's normalized position, which the other methods look up by index. `OnEndDrag` picks a page,
 * reports it at once and sets the target; `Update` then glides there over the following frames. A
 * new drag halts the glide, and its end starts a fresh one.
 */
#include "framework/ui/lists/u_page_fix_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {
namespace {

// The first page counts as this much further away after a drag forward, and nearer after one back.
constexpr float kFirstPageBias = 0.3f;

}  // namespace

void UPageFixList::PageTo(int index) {
  if (index < 0 || index >= std::ssize(posList)) return;
  mRect->SetHorizontalNormalizedPosition(posList[index]);
  SetPageIndex(index);
}

void UPageFixList::SetPageIndex(int index) {
  // The index starts at -1, so the first page chosen is reported even if it is page 0.
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  OnPageChanged.Raise(index);
}

void UPageFixList::OnBeginDrag(const PointerEvent& /*event*/) {
  isDrag = true;
  startDragHorizontal = mRect->normalizedPosition().x;
}

void UPageFixList::OnEndDrag(const PointerEvent& /*event*/) {
  isDrag = false;
  if (posList.empty()) return;
  const int index = PickPage();
  startTime = 0.f;
  stopMove = false;
  targethorizontal = posList[index];
  SetPageIndex(index);
}

void UPageFixList::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("content", content);
  fields.Add("smooting", smooting);
  fields.Add("sensitivity", sensitivity);
  fields.Add("child", child);
  fields.Add("pageWidth", pageWidth);
}

void UPageFixList::Start() {
  mRect = node().Get<ScrollView>();
  const auto width = static_cast<float>(pageWidth);
  content->SetSizeDelta({static_cast<float>(child) * width, node().size().y});
  // Three pages of width 100 in a content 300 wide leave a travel of 200, which puts the pages at
  // 0, 0.5 and 1. A single page leaves none, and the check below avoids dividing by zero.
  const float travel = content->size().x - width;
  for (int page = 0; page < child; ++page) {
    posList.push_back(travel > 0.f ? width * static_cast<float>(page) / travel : 0.f);
  }
}

void UPageFixList::Update() {
  if (isDrag || stopMove) return;
  startTime += Clock::Instance().deltaTime();
  const float progress = std::clamp(startTime * smooting, 0.f, 1.f);
  // Starts from the present position, not from where the drag ended, so the glide speeds up; a
  // progress of 1 lands exactly on the target.
  mRect->SetHorizontalNormalizedPosition(
      Lerp(mRect->normalizedPosition().x, targethorizontal, progress));
  stopMove = progress >= 1.f;
}

int UPageFixList::PickPage() const {
  const float position = mRect->normalizedPosition().x;
  const float delta = position - startDragHorizontal;
  const float target = std::clamp(position + delta * sensitivity, 0.f, 1.f);

  int picked = 0;
  // With pages at 0, 0.5 and 1 and no sensitivity, a drag from 0 to 0.15 scores page 0 at 0.45 and
  // page 1 at 0.35, so page 1 wins although page 0 is nearer.
  float best = std::abs(posList[0] - target) + (delta > 0.f ? kFirstPageBias : -kFirstPageBias);
  for (int page = 1; page < std::ssize(posList); ++page) {
    const float distance = std::abs(posList[page] - target);
    if (distance < best) {
      best = distance;
      picked = page;
    }
  }
  return picked;
}

}  // namespace plinkora::framework
