#include "platform/scene/node.h"

namespace plinkora {

Vec2 Node::AnchorPoint() const {
  if (!hasRect_ || parent_ == nullptr || !parent_->hasRect_) return {};
  const Vec2 anchor = layout_.anchorMin + (layout_.anchorMax - layout_.anchorMin) * layout_.pivot;
  const Vec2 fromPivot = anchor - parent_->layout_.pivot;
  return fromPivot == Vec2() ? Vec2() : parent_->size() * fromPivot;
}

Vec2 Node::AnchorSpan() const {
  const Vec2 share = layout_.anchorMax - layout_.anchorMin;
  return share == Vec2() || parent_ == nullptr ? Vec2() : parent_->size() * share;
}

Vec2 Node::localPosition() const { return AnchorPoint() + layout_.anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) {
  const Vec2 anchored = position - AnchorPoint();
  if (anchored == layout_.anchoredPosition) return;
  layout_.anchoredPosition = anchored;
  MarkChanged();
}

void Node::SetLocalScale(Vec2 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkChanged();
}

void Node::SetLocalRotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  MarkChanged();
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float Node::WorldZ() const { return parent_ ? parent_->WorldZ() + z_ : z_; }

Affine Node::LocalToWorld() const {
  return parent_ ? parent_->LocalToWorld() * LocalToParent() : LocalToParent();
}

Node::Placement Node::WorldPlacement() const {
  Placement placement{WorldPosition(), Vec2::Both(1.f), 0.f, WorldZ()};
  for (const Node* each = this; each != nullptr; each = each->parent_) {
    placement.scale = placement.scale * each->scale_;
    placement.rotation += each->rotation_;
  }
  return placement;
}

void Node::SetWorldPlacement(const Placement& placement) {
  const Placement above = parent_->WorldPlacement();
  for (const int axis : {0, 1}) {
    // Under a flattened parent no scale gives the old size, so the node keeps its own.
    if (above.scale[axis] != 0.f) scale_[axis] = placement.scale[axis] / above.scale[axis];
  }
  rotation_ = placement.rotation - above.rotation;
  SetWorldPosition(placement.position);
  SetWorldZ(placement.z);
}

void Node::AddRect() {
  const Vec2 position = localPosition();
  hasRect_ = true;
  SetLocalPosition(position);
}

void Node::SetLayout(const RectLayout& layout) {
  if (hasRect_ && layout == layout_) return;
  hasRect_ = true;
  layout_ = layout;
  MarkChanged();
}

void Node::SetAnchoredPosition(Vec2 position) {
  RectLayout layout = layout_;
  layout.anchoredPosition = position;
  SetLayout(layout);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  RectLayout layout = layout_;
  layout.sizeDelta = sizeDelta;
  SetLayout(layout);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  RectLayout layout = layout_;
  layout.anchorMin = min;
  layout.anchorMax = max;
  SetLayout(layout);
}

void Node::SetPivot(Vec2 pivot) {
  RectLayout layout = layout_;
  layout.pivot = pivot;
  SetLayout(layout);
}

void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::Stretch(const Insets& margins) {
  const Vec2 nearMargins(margins.left, margins.bottom);
  const Vec2 bothMargins = nearMargins + Vec2(margins.right, margins.top);
  SetLayout({.anchorMin = {0.f, 0.f},
             .anchorMax = {1.f, 1.f},
             .pivot = layout_.pivot,
             .anchoredPosition = nearMargins - bothMargins * layout_.pivot,
             .sizeDelta = -bothMargins});
}

Vec2 Node::size() const { return hasRect_ ? AnchorSpan() + layout_.sizeDelta : Vec2(); }

Rect Node::rect() const {
  const Vec2 extent = size();
  const Vec2 corner = -extent * layout_.pivot;
  return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace plinkora
