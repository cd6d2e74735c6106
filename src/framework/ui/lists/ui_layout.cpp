/*
 * Fills a scroll view with a fixed set of item nodes and moves them along as the content scrolls.
 * The setters raise dirty flags, and RefreshRender and RefreshData act on them once Start has
 * found the scroll view. Items are made before the data is committed, because ResetContent binds
 * only items that exist. A scroll event goes through Recycle, which asks CalculateIndex for the
 * entry of each slot and rebinds just the slots whose entry changed. The cell geometry comes from
 * cells(), which each layout supplies through DescribeCells.
 */
#include "framework/ui/lists/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "framework/runtime/util/trans_util.h"
#include "platform/scene/fields.h"

namespace plinkora::framework {
namespace {

// The list runs right and down, while y runs up.
constexpr Vec2 kForward{1.f, -1.f};

void Anchor(Node& node, Vec2 origin) {
  node.SetAnchors(origin, origin);
  node.SetPivot(origin);
}

}  // namespace

void UILayout::Init(const Node* itemTemplate, int dataCount, Binder binder) {
  mOnUpdate = std::move(binder);
  // Before the items are made, so that the new binder is never asked for an entry of the old list.
  mDataCount = dataCount;
  // Raised before SetItemRenderer, so that CommitRender leaves out its UpdateContent and
  // RefreshData below does the one rebuild. If the template is the same as before, no items are
  // made anew, and this flag is what gets the old ones bound to the new list.
  mDataDirty = true;
  SetItemRenderer(itemTemplate);
  RefreshData();
}

void UILayout::SetItemRenderer(const Node* itemTemplate) {
  if (itemTemplate == mItemRenderer.get()) return;
  mItemRenderer = itemTemplate;
  MarkRenderDirty();
}

void UILayout::SetDataCount(int count) {
  mDataCount = count;
  MarkDataDirty();
}

void UILayout::MarkRenderDirty() {
  mRenderGoDirty = true;
  RefreshRender();
}

void UILayout::MarkDataDirty() {
  mDataDirty = true;
  RefreshData();
}

void UILayout::Clear() {
  mDataCount = 0;
  // With no template CreateChildrenWithData stops before its first item. It also lets the same
  // template, given again later, get past the early return in SetItemRenderer.
  mItemRenderer = nullptr;
  MarkRenderDirty();
}

void UILayout::CommitRender() {
  mRenderGoDirty = false;
  ClearChildren();
  CreateChildrenWithData();
  // New items stand at the beginning of the list, and the view may be elsewhere.
  if (!mDataDirty) UpdateContent();
}

void UILayout::CommitData() {
  mDataDirty = false;
  Rebuild();
}

void UILayout::Refresh() {
  CalculateContentBounds();
  RefreshContent();
}

void UILayout::Rebuild() {
  CalculateContentBounds();
  ResetContent();
}

void UILayout::MoveToIndex(int index) {
  MovePositionToIndex(index);
  RefreshContent();
}

void UILayout::DeclareFields(Fields& fields) {
  Behaviour::DeclareFields(fields);
  fields.Add("mPadding", mPadding);
}

void UILayout::Start() {
  mScroll = node().GetComponentInParent<ScrollView>();
  if (!mScroll) throw std::runtime_error(node().Path() + " is not inside a scroll view");
  mScroll->onValueChanged.Subscribe(*this, [this](Vec2) { OnScrollMove(); });
  mScroll->SetDirections(cells().axis == kHorizontal, cells().axis == kVertical);
  // Content and items share one origin, so that positions from CalculatePosition can be compared
  // with the centre from CalculateCenter, which is in the content's space.
  Anchor(node(), cells().origin);

  // Must come before the two calls below, which do nothing without it.
  mIsStart = true;
  RefreshRender();
  RefreshData();
}

// A cell of no size would take endless items to fill the view.
UILayout::Cells UILayout::cells() const {
  Cells cells = DescribeCells();
  cells.pitch[cells.axis] = std::max(cells.pitch[cells.axis], 1.f);
  // Indices are divided by this, so a limit of zero or less counts as one.
  cells.perLine = std::max(cells.perLine, 1);
  return cells;
}

void UILayout::RefreshRender() {
  if (mRenderGoDirty && mIsStart) CommitRender();
}

void UILayout::RefreshData() {
  if (mDataDirty && mIsStart) CommitData();
}

void UILayout::ClearChildren() {
  // The member is emptied before the first node goes, so nothing that runs during Destroy finds a
  // dying item in it.
  for (const Item& item : std::exchange(mChildren, {})) {
    if (item.node) item.node->Destroy();
  }
}

void UILayout::CreateChildrenWithData() {
  const int count = CalculateItemShowCount();
  for (int index = 0; mItemRenderer && index < count; ++index) {
    Node& item = TransUtil::AddChild(&node(), *mItemRenderer);
    Anchor(item, cells().origin);
    PlaceItem(mChildren.emplace_back(Item{item}), index);
    if (mOnUpdate) mOnUpdate(item, index);
  }
}

Vec2 UILayout::CalculateCenter() const {
  const Node& view = mScroll->node();
  return node().InverseTransformPoint(view.TransformPoint(view.rect().center()));
}

// A view 450 long with a pitch of 100 shows 4.5 lines, which makes 5 and a spare one; at two
// entries a line that is 12 items.
int UILayout::CalculateItemShowCount() const {
  const Cells grid = cells();
  const float lines = mScroll->node().size()[grid.axis] / grid.pitch[grid.axis];
  return grid.perLine * (static_cast<int>(std::ceil(lines)) + 1);
}

// The item in a slot only ever shows that entry or one a whole number of rounds further on. Of
// those that exist, this is the one within the extents of the view's centre, or else the nearest.
int UILayout::CalculateIndex(int slot, Vec2 center) const {
  const Cells grid = cells();
  const int index = mChildren[slot].index;
  const float extents = CalculateExtents();
  // How far the middle of the cell lies beyond the view's centre, negative when it lies before it.
  // The position is the cell's near edge, hence the half pitch.
  const float ahead = (CalculatePosition(index) - center)[grid.axis] * kForward[grid.axis] +
                      grid.pitch[grid.axis] / 2.f;
  // With 6 items in one column, a pitch of 100 and the centre 1000 down, slot 0 at entry 0 is 950
  // behind and the extents are 300. That is 650 / 600, rounded up to 2 rounds, so the slot goes to
  // entry 12, whose middle is at 1250.
  const double jumps = std::ceil(std::max(0.f, std::abs(ahead) - extents) / (2.f * extents));

  const int round = index / itemCount();
  // The last round in which this slot still has an entry: of 25 entries on 10 items, slot 7 ends
  // at 17. A slot beyond a short list stays in round 0.
  const int lastRound = std::max(0, (mDataCount - 1 - slot) / itemCount());
  const double wanted = std::clamp<double>(round - std::copysign(jumps, ahead), 0, lastRound);
  return slot + static_cast<int>(wanted) * itemCount();
}

// Half the length that all the items cover together. It is never zero, since CalculateIndex
// divides by it.
float UILayout::CalculateExtents() const {
  const Cells grid = cells();
  const int lines = std::max(1, itemCount() / grid.perLine);
  return grid.pitch[grid.axis] * static_cast<float>(lines) / 2.f;
}

Vec2 UILayout::CalculatePosition(int index) const {
  const Cells grid = cells();
  const int line = index / grid.perLine;
  Vec2 steps = Vec2::Both(static_cast<float>(index % grid.perLine));
  steps[grid.axis] = static_cast<float>(line);
  return (grid.pitch * steps + Vec2(mPadding.left, mPadding.top)) * kForward;
}

void UILayout::CalculateContentBounds() {
  const Cells grid = cells();
  Vec2 counts = Vec2::Both(static_cast<float>(grid.perLine));
  // A part-filled line counts as whole: 7 entries at two a line make 4 lines. With a pitch of 60
  // and a spacing of 10 they take 230, as no gap follows the last.
  counts[grid.axis] = static_cast<float>(std::ceil(static_cast<double>(mDataCount) / grid.perLine));
  const Vec2 padding(mPadding.left + mPadding.right, mPadding.top + mPadding.bottom);

  Vec2 size = grid.pitch * counts + padding - grid.spacing;
  const int across = 1 - grid.axis;
  if (!grid.isGrid) size[across] = node().sizeDelta()[across];
  node().SetSizeDelta(size);
}

// Here and below by slot, because the binder is free to change the list.
void UILayout::Recycle(bool bindAll) {
  const Vec2 center = CalculateCenter();
  for (int slot = 0; slot < itemCount(); ++slot) {
    Item& item = mChildren[slot];
    const int index = CalculateIndex(slot, center);
    if (index == item.index && !bindAll) continue;
    PlaceItem(item, index);
    UpdateItem(*item.node, index);
  }
}

void UILayout::ResetContent() {
  for (int slot = 0; slot < itemCount(); ++slot) {
    PlaceItem(mChildren[slot], slot);
    UpdateItem(*mChildren[slot].node, slot);
  }
  node().SetAnchoredPosition({});
  // Otherwise a movement still under way could carry the list off its beginning again.
  mScroll->StopMovement();
}

// Sideways the view goes to the entry's column; downward it goes a share of a row for each entry.
void UILayout::MovePositionToIndex(int index) {
  const Cells grid = cells();
  float lines = static_cast<float>(index) / static_cast<float>(grid.perLine);
  if (grid.axis == kHorizontal) lines = std::trunc(lines);
  Vec2 position = node().anchoredPosition();
  // The content moves against the list: left for a later column, up for a later row. At four a
  // line and a pitch of 60, entry 6 puts a vertical list at y 90.
  position[grid.axis] = -kForward[grid.axis] * grid.pitch[grid.axis] * lines;
  node().SetAnchoredPosition(position);
}

void UILayout::PlaceItem(Item& item, int index) const {
  item.index = index;
  item.node->SetAnchoredPosition(CalculatePosition(index));
}

// In round 0 a slot may stand beyond the end of a short list; such an item keeps what it last
// showed.
void UILayout::UpdateItem(Node& item, int index) const {
  if (index < mDataCount && mOnUpdate) mOnUpdate(item, index);
}

void UILayoutHorizontal::DeclareFields(Fields& fields) {
  UILayout::DeclareFields(fields);
  fields.Add("spacing", spacing);
  fields.Add("cellWidth", cellWidth);
}

// The pitch across the row is zero, so only the top padding shifts an item from the middle of the
// content's left edge.
UILayout::Cells UILayoutHorizontal::DescribeCells() const {
  return {.axis = kHorizontal,
          .pitch = {fullCellWidth(), 0.f},
          .spacing = {spacing, 0.f},
          .origin = {0.f, 0.5f}};
}

void UILayoutVertical::DeclareFields(Fields& fields) {
  UILayout::DeclareFields(fields);
  fields.Add("spacing", spacing);
  fields.Add("cellHeight", cellHeight);
}

UILayout::Cells UILayoutVertical::DescribeCells() const {
  return {.axis = kVertical,
          .pitch = {0.f, fullCellHeight()},
          .spacing = {0.f, spacing},
          .origin = {0.5f, 1.f}};
}

void UILayoutGrid::DeclareFields(Fields& fields) {
  UILayout::DeclareFields(fields);
  fields.Add("spacing", spacing);
  fields.Add("cellWidth", cellWidth);
  fields.Add("cellHeight", cellHeight);
}

// The pitch is set on both axes here, because entries also step across the line.
UILayout::Cells UILayoutGrid::GridCells(int axis, int perLine) const {
  return {.axis = axis,
          .pitch = {fullCellWidth(), fullCellHeight()},
          .spacing = spacing,
          .perLine = perLine,
          .isGrid = true,
          .origin = {0.f, 1.f}};
}

void UILayoutHorizontalGrid::DeclareFields(Fields& fields) {
  UILayoutGrid::DeclareFields(fields);
  fields.Add("rowLimit", rowLimit);
}

void UILayoutVerticalGrid::DeclareFields(Fields& fields) {
  UILayoutGrid::DeclareFields(fields);
  fields.Add("columnLimit", columnLimit);
}

}  // namespace plinkora::framework
