#pragma once

#include <functional>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/scroll_view.h"

namespace plinkora::framework {

// Shows a list of any length with one screenful of item objects and one spare line of them. An
// item that scrolls out at one end jumps to the other and is bound to the entry it then stands for.
//
// It sits on the content of a scroll view. The four layouts differ only in their cells.
class UILayout : public Behaviour {
 public:
  // Makes an item show an entry. A new item is bound once to its own number even when the list is
  // shorter than that, which is the owner's chance to hide it.
  using Binder = std::function<void(Node& item, int index)>;

  // Until the component has started, these only record what is wanted.
  void Init(const Node* itemTemplate, int dataCount, Binder binder);
  void SetItemRenderer(const Node* itemTemplate);
  // Also scrolls back to the beginning.
  void SetDataCount(int count);
  void MarkRenderDirty();
  void MarkDataDirty();
  // No items and no entries.
  void Clear();

  // The rest is for a component that has started.
  void CommitRender();
  void CommitData();
  // Binds every item again, where the list stands.
  void Refresh();
  // The same, from the beginning of the list.
  void Rebuild();
  void MoveToIndex(int index);

  int dataCount() const { return mDataCount; }

  void DeclareFields(Fields& fields) override;

 protected:
  static constexpr int kHorizontal = 0;
  static constexpr int kVertical = 1;

  // Entries fill a line across the axis of scrolling, and then the next line.
  struct Cells {
    int axis = kVertical;
    // From one cell to the next, the spacing included.
    Vec2 pitch;
    Vec2 spacing;
    int perLine = 1;
    // A grid sizes the content across the axis too; a plain list leaves that alone.
    bool isGrid = false;
    // The anchor and pivot of the content and of each item.
    Vec2 origin;
  };

  virtual Cells DescribeCells() const = 0;

  void Start() override;
  void OnDestroy() override { mOnUpdate = nullptr; }

 private:
  // The index is kept and not read back from the position, which far down a list is too coarse.
  struct Item {
    Handle<Node> node;
    int index = 0;
  };

  Cells cells() const;
  int itemCount() const { return static_cast<int>(mChildren.size()); }

  void RefreshRender();
  void RefreshData();
  void ClearChildren();
  void CreateChildrenWithData();
  void OnScrollMove() { UpdateContent(); }

  Vec2 CalculateCenter() const;
  int CalculateItemShowCount() const;
  int CalculateIndex(int slot, Vec2 center) const;
  float CalculateExtents() const;
  Vec2 CalculatePosition(int index) const;
  void CalculateContentBounds();

  void UpdateContent() { Recycle(/*bindAll=*/false); }
  void RefreshContent() { Recycle(/*bindAll=*/true); }
  void Recycle(bool bindAll);
  void ResetContent();
  void MovePositionToIndex(int index);
  void PlaceItem(Item& item, int index) const;
  void UpdateItem(Node& item, int index) const;

  Binder mOnUpdate;
  Handle<ScrollView> mScroll;
  int mDataCount = 0;
  Handle<const Node> mItemRenderer;
  bool mIsStart = false;
  bool mRenderGoDirty = false;
  bool mDataDirty = false;
  Insets mPadding;
  std::vector<Item> mChildren;
};

// One row.
class UILayoutHorizontal : public UILayout {
 public:
  float fullCellWidth() const { return cellWidth + spacing; }
  void DeclareFields(Fields& fields) override;

  float spacing = 0.f;
  float cellWidth = 100.f;

 private:
  Cells DescribeCells() const override;
};

// One column.
class UILayoutVertical : public UILayout {
 public:
  float fullCellHeight() const { return cellHeight + spacing; }
  void DeclareFields(Fields& fields) override;

  float spacing = 0.f;
  float cellHeight = 100.f;

 private:
  Cells DescribeCells() const override;
};

// What the two grids share.
class UILayoutGrid : public UILayout {
 public:
  float fullCellWidth() const { return cellWidth + spacing.x; }
  float fullCellHeight() const { return cellHeight + spacing.y; }
  void DeclareFields(Fields& fields) override;

  Vec2 spacing;
  float cellWidth = 100.f;
  float cellHeight = 100.f;

 protected:
  Cells GridCells(int axis, int perLine) const;
};

// Columns filled from the top, which scroll sideways.
class UILayoutHorizontalGrid : public UILayoutGrid {
 public:
  void DeclareFields(Fields& fields) override;

  int rowLimit = 2;

 private:
  Cells DescribeCells() const override { return GridCells(kHorizontal, rowLimit); }
};

// Rows filled from the left, which scroll up and down.
class UILayoutVerticalGrid : public UILayoutGrid {
 public:
  void DeclareFields(Fields& fields) override;

  int columnLimit = 2;

 private:
  Cells DescribeCells() const override { return GridCells(kVertical, columnLimit); }
};

}  // namespace plinkora::framework
