#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace plinkora {

// A step of the frame: brings every active layout group and size fitter up to date. Code that
// needs the sizes sooner may call it too. It costs nothing while the scene stands still.
void UpdateLayouts();

// What UpdateLayouts drives: first the sizes, from the leaves up, then the places, from the top.
class LayoutDriver : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void Resize() {}
  virtual void Arrange() {}

 private:
  friend void UpdateLayouts();
};

// Places its node's active children, whatever their anchors and scales.
class LayoutGroup : public LayoutDriver {
 public:
  // The size that holds the children and the padding.
  Vec2 PreferredSize() const;

  void DeclareFields(Fields& fields) override;

 protected:
  explicit LayoutGroup(Vec2 align) : align_(align) {}

  // The size of all the children together.
  virtual Vec2 Measure() const = 0;
  // The node's rectangle less the padding.
  Rect InnerArea() const;
  // Where something of that size goes in an area.
  Rect Align(Vec2 size, const Rect& area) const;

 private:
  Insets padding_;
  Vec2 align_;
};

// Lines the children up at their own sizes.
class LineLayout : public LayoutGroup {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : LayoutGroup({0.5f, 0.5f}), axis_(axis) {}

 private:
  Vec2 Measure() const override;
  void Arrange() override;

  int axis_;
  float spacing_ = 0.f;
};

// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Gives the children one size and fills rows with them, from the top left.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() : LayoutGroup({0.5f, 1.f}) {}

  void DeclareFields(Fields& fields) override;

 private:
  int ColumnCount() const;
  Vec2 Measure() const override;
  void Arrange() override;

  Vec2 cellSize_{100.f, 100.f};
  Vec2 spacing_;
  // With none, as many as fit.
  int columns_ = 0;
};

// Gives its node the preferred size of its layout group or, failing that, of its graphic.
class SizeFitter : public LayoutDriver {
 public:
  void SetAxes(bool width, bool height);

  void DeclareFields(Fields& fields) override;

 private:
  void Resize() override;
  void Fit(int axis);

  bool width_ = false;
  bool height_ = false;
};

}  // namespace plinkora
