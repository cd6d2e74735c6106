#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/scroll_view.h"

namespace plinkora::framework {

// Beside a scroll view: pages of a fixed width, numbered from 1. A drag back toward the first page
// turns them, and at the end of any drag the content snaps to the current one.
class UPageList : public Behaviour, public DragHandler {
 public:
  using OnPageChange = Event<int>;

  // 0 until a page has been chosen.
  int curPage() const { return curPage_; }
  // Moves the content there at once. Both ignore a page beyond `childCount`.
  void PageTo(int page);
  // Leaves the content where it is.
  void ChangePage(int page);
  void CheckPage();
  void CallValueChange() const { pageChanged.Raise(curPage_); }
  void OnValueChange(Vec2 position);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  OnPageChange pageChanged;
  int childCount = 0;
  int childWidth = 0;
  int prefixWidth = 0;
  // Taken off the position before it is divided into pages.
  int afterWidth = 0;

 protected:
  void Start() override;

 private:
  int ScrolledDistance() const;

  Handle<ScrollView> mScrollRect;
  int mStartX = 0;
  int curPage_ = 0;
};

}  // namespace plinkora::framework
