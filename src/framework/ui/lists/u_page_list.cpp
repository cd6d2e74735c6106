/*
 * Tracks the current page from how far the content has been scrolled. Each change of the scroll
 * view runs `CheckPage`, which may change the page number but leaves the content alone. The end of
 * a drag then calls `PageTo`, which puts the content in place and reports the page even if it is
 * unchanged. `Start` must have run first, since it takes the scroll view.
 */
#include "framework/ui/lists/u_page_list.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/runtime/util/trans_util.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {
namespace {

// A neighbouring page takes over only when the content is nearer to it than this.
constexpr int kTurnDistance = 100;

}  // namespace

void UPageList::PageTo(int page) {
  if (page > childCount) return;
  curPage_ = page;
  // With a width of 500, page 1 lies at 0 and page 3 at -1000.
  const float x = static_cast<float>(childWidth) * (1.f - static_cast<float>(page));
  TransUtil::SetAnchorPosX(mScrollRect->content(), x);
  // Or what is left of the fling would carry the content off the page again.
  mScrollRect->StopMovement();
  CallValueChange();
}

void UPageList::ChangePage(int page) {
  if (page > childCount || page == curPage_) return;
  curPage_ = page;
  CallValueChange();
}

void UPageList::CheckPage() {
  const int distance = ScrolledDistance();
  // Only positions nearer the start than where the last drag began can turn a page; a width of 0
  // would divide by zero below.
  if (distance >= mStartX || childWidth == 0) return;

  const int page = (distance - afterWidth) / childWidth + 1;
  const int beyond = (distance - afterWidth) % childWidth;
  if (beyond < 0) {
    // Division truncates toward zero, so a negative remainder means a position short of
    // `afterWidth`.
    ChangePage(1);
  } else if (std::abs(curPage_ - page) >= 2 || beyond < kTurnDistance) {
    // From page 3, with a width of 500 and no `afterWidth`, a distance of 700 changes nothing, 560
    // turns to page 2, and 400 goes straight to page 1.
    ChangePage(page);
  }
}

void UPageList::OnValueChange(Vec2 position) {
  Log::Debug(fmt::format("VB___ ({:.2f}, {:.2f})", position.x, position.y));
  CheckPage();
}

void UPageList::OnBeginDrag(const PointerEvent& /*event*/) { mStartX = ScrolledDistance(); }

void UPageList::OnEndDrag(const PointerEvent& /*event*/) {
  Log::Debug("VB__End Drag");
  PageTo(curPage_);
}

void UPageList::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("childCount", childCount);
  fields.Add("childWidth", childWidth);
  fields.Add("prefixWidth", prefixWidth);
  fields.Add("afterWidth", afterWidth);
}

void UPageList::Start() {
  curPage_ = 0;
  mScrollRect = node().Get<ScrollView>();
  mScrollRect->onValueChanged.Subscribe(*this, [this](Vec2 position) { OnValueChange(position); });
}

int UPageList::ScrolledDistance() const {
  return static_cast<int>(std::abs(mScrollRect->content().anchoredPosition().x));
}

}  // namespace plinkora::framework
