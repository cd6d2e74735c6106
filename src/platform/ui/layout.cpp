/*
 * Sizes and places nodes for the enabled layout drivers, which OnEnable and OnDisable add to and
 * remove from one shared list. When the world's revision has changed, UpdateLayouts first lets the
 * drivers resize from the deepest node up, then arrange from the top down. Groups compute their
 * size with Measure and reuse it in Arrange, so both must skip the same inactive children.
 * Positions and sizes are written only when they really differ, which lets the passes come to
 * rest.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/engine_owned.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"

namespace plinkora {
namespace {

struct ActiveLayouts {
  struct Entry {
    LayoutDriver* driver;
    int depth;
  };

  std::vector<Entry> entries;
  uint64_t settledRevision = 0;
};

int DepthOf(const Node& node) { return node.parent() ? DepthOf(*node.parent()) + 1 : 0; }

// Writing a value that differs only by rounding would have the scene redrawn for ever.
bool Differs(Vec2 a, Vec2 b) {
  constexpr float kTolerance = 0.01f;
  return std::abs(a.x - b.x) > kTolerance || std::abs(a.y - b.y) > kTolerance;
}

void PlaceCorner(Node& child, Vec2 lowerLeft) {
  // The child's rectangle is relative to its own origin. If it starts at -50, putting its corner
  // at 0 takes a position of 50.
  const Vec2 position = lowerLeft - child.rect().min();
  if (Differs(position, child.localPosition())) child.SetLocalPosition(position);
}

}  // namespace

void UpdateLayouts() {
  auto& layouts = EngineOwned<ActiveLayouts>();
  // A pass that changes anything raises the revision, and so is followed by one that checks it.
  const uint64_t revision = World::Instance().revision();
  // Stores the revision from before the pass. Changes made by the pass therefore lead to another
  // on the next call, until one changes nothing.
  if (std::exchange(layouts.settledRevision, revision) == revision) return;

  auto& entries = layouts.entries;
  // Worked out anew for each pass, since nodes may have moved to other parents and new entries
  // start with 0.
  for (auto& entry : entries) entry.depth = DepthOf(entry.driver->node());
  std::ranges::sort(entries, {}, &ActiveLayouts::Entry::depth);
  // Children first, because a group's preferred size adds up the sizes of its children. Neither
  // Resize nor Arrange may enable or disable a driver, as that would alter the list during the
  // loop.
  std::for_each(entries.rbegin(), entries.rend(), [](auto& entry) { entry.driver->Resize(); });
  // Parents first, because a grid sets its children's sizes, and a nested group needs its final
  // rectangle to arrange its own.
  for (auto& entry : entries) entry.driver->Arrange();
}

void LayoutDriver::OnEnable() {
  EngineOwned<ActiveLayouts>().entries.push_back({this, 0});
  node().MarkChanged();
}

void LayoutDriver::OnDisable() {
  std::erase_if(EngineOwned<ActiveLayouts>().entries,
                [this](const auto& entry) { return entry.driver == this; });
}

Vec2 LayoutGroup::PreferredSize() const {
  return Measure() + Vec2(padding_.left + padding_.right, padding_.bottom + padding_.top);
}

void LayoutGroup::DeclareFields(Fields& fields) {
  LayoutDriver::DeclareFields(fields);
  fields.Add("padding", padding_);
  fields.Add("align", align_);
}

Rect LayoutGroup::InnerArea() const {
  const Rect outer = node().rect();
  return Rect::Between(outer.min() + Vec2(padding_.left, padding_.bottom),
                       outer.max() - Vec2(padding_.right, padding_.top));
}

Rect LayoutGroup::Align(Vec2 size, const Rect& area) const {
  // An align_ of 0 is left or bottom, 0.5 the middle and 1 right or top. A width of 60 in 100 with
  // 0.5 starts 20 in; content larger than the area sticks out on both sides.
  const Vec2 corner = area.min() + (area.size() - size) * align_;
  return Rect::Between(corner, corner + size);
}

void LineLayout::DeclareFields(Fields& fields) {
  LayoutGroup::DeclareFields(fields);
  fields.Add("spacing", spacing_);
}

Vec2 LineLayout::Measure() const {
  const int across = 1 - axis_;
  Vec2 total;
  float gap = 0.f;
  for (const auto& child : node().children()) {
    if (!child->activeSelf()) continue;
    const Vec2 size = child->size();
    // The gap is 0 before the first child and the spacing from then on: three children of 50 with
    // a spacing of 10 take 170.
    total[axis_] += std::exchange(gap, spacing_) + size[axis_];
    total[across] = std::max(total[across], size[across]);
  }
  return total;
}

void LineLayout::Arrange() {
  const Rect line = Align(Measure(), InnerArea());
  float used = 0.f;
  for (const auto& child : node().children()) {
    if (!child->activeSelf()) continue;
    const Vec2 size = child->size();
    Vec2 corner = Align(size, line).min();
    // Rows run from the left, columns from the top down, and y grows upward. With the top at 300,
    // a first child 40 high gets its lower corner at 260.
    corner[axis_] = axis_ == 0 ? line.x + used : line.max().y - used - size.y;
    PlaceCorner(*child, corner);
    used += size[axis_] + spacing_;
  }
}

void GridLayout::DeclareFields(Fields& fields) {
  LayoutGroup::DeclareFields(fields);
  fields.Add("cellSize", cellSize_);
  fields.Add("spacing", spacing_);
  fields.Add("columns", columns_);
}

int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  // At least 1, so that empty cells do not cause a division by zero.
  const float pitch = std::max(cellSize_.x + spacing_.x, 1.f);
  // The last column needs no spacing after it, so one spacing is added to the width: 320 wide with
  // cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns.
  return std::max(1, static_cast<int>((InnerArea().width + spacing_.x) / pitch));
}

Vec2 GridLayout::Measure() const {
  const auto cells = std::ranges::count_if(node().children(), &Node::activeSelf);
  if (cells == 0) return {};
  const int columns = ColumnCount();
  // Rounds up: 7 cells in 3 columns need 3 rows.
  const auto rows = (cells + columns - 1) / columns;
  const Vec2 counts(static_cast<float>(columns), static_cast<float>(rows));
  return (cellSize_ + spacing_) * counts - spacing_;
}

void GridLayout::Arrange() {
  const Rect grid = Align(Measure(), InnerArea());
  const Vec2 firstCorner(grid.x, grid.max().y - cellSize_.y);
  const int columns = ColumnCount();
  int cell = 0;
  for (const auto& child : node().children()) {
    if (!child->activeSelf()) continue;
    const int row = cell / columns;
    const int column = cell++ % columns;
    // Rows count downward from the top left cell. In 3 columns, the child with index 4 lands in
    // row 1, column 1.
    const Vec2 steps(static_cast<float>(column), static_cast<float>(-row));
    // Resized before it is placed, because PlaceCorner reads the child's rectangle.
    if (Differs(child->size(), cellSize_)) child->SetSize(cellSize_);
    PlaceCorner(*child, firstCorner + (cellSize_ + spacing_) * steps);
  }
}

void SizeFitter::SetAxes(bool width, bool height) {
  width_ = width;
  height_ = height;
  node().MarkChanged();
}

void SizeFitter::DeclareFields(Fields& fields) {
  LayoutDriver::DeclareFields(fields);
  fields.Add("width", width_);
  fields.Add("height", height_);
}

// The width comes first, because a text's height depends on it.
void SizeFitter::Resize() {
  if (width_) Fit(0);
  if (height_) Fit(1);
}

void SizeFitter::Fit(int axis) {
  Vec2 size = node().size();
  // A group takes precedence over a graphic on the same node, so a panel with a background fits
  // its children and not its picture. With neither, the size stays as it is.
  if (const auto* group = node().GetComponent<LayoutGroup>()) {
    size[axis] = group->PreferredSize()[axis];
  } else if (const auto* graphic = node().GetComponent<Graphic>()) {
    size[axis] = graphic->PreferredSize()[axis];
  }
  if (Differs(size, node().size())) node().SetSize(size);
}

}  // namespace plinkora
