#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/scroll_view.h"

namespace plinkora::framework {

// Beside a scroll view: pages at even shares of its travel, numbered from 0. At the end of a drag
// it picks a page and glides there.
class UPageFixList : public Behaviour, public DragHandler {
 public:
  // Jumps there at once; an index that is no page does nothing.
  void PageTo(int index);
  void SetPageIndex(int index);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void DeclareFields(Fields& fields) override;

  Event<int> OnPageChanged;
  Handle<Node> content;
  // A glide takes 1 / smooting seconds.
  float smooting = 4.f;
  // The share of a drag's length that is added to it when the page is picked.
  float sensitivity = 0.f;
  // The number of pages.
  int child = 0;
  int pageWidth = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  int PickPage() const;

  Handle<ScrollView> mRect;
  float targethorizontal = 0.f;
  bool isDrag = false;
  std::vector<float> posList;
  int currentPageIndex = -1;
  bool stopMove = true;
  float startTime = 0.f;
  float startDragHorizontal = 0.f;
};

}  // namespace plinkora::framework
