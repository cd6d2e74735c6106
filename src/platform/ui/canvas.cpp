#include "platform/ui/canvas.h"

#include <algorithm>
#include <utility>

#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/camera.h"
#include "platform/ui/graphic.h"

namespace plinkora {
namespace {

// What a node hands down to its children.
struct Inherited {
  PlacedGraphic placement;
  bool underCanvas = false;
};

void EnterCanvas(const Canvas& canvas, Inherited& state) {
  const bool isRoot = !std::exchange(state.underCanvas, true);
  if (isRoot) state.placement.canvasScale = canvas.ScaleFactor() / Screen::Instance().scale();
  if (isRoot || canvas.overrideSorting()) state.placement.sortingOrder = canvas.sortingOrder();
}

// What a node's own components say of its part of the picture.
struct NodeTraits {
  bool masks = false;
  bool hidden = false;
};

// Appends the node's live graphics and lets its canvas change what the subtree inherits.
NodeTraits TakeComponents(const Node& node, Inherited& state, std::vector<PlacedGraphic>& out) {
  NodeTraits traits;
  for (const auto& component : node.components()) {
    const bool live = component->activeAndEnabled();
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      if (live) out.push_back({graphic});
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
      traits.hidden = !canvas->IsVisible();
      EnterCanvas(*canvas, state);
    } else if (live && dynamic_cast<const Mask*>(component.get()) != nullptr) {
      traits.masks = true;
    }
  }
  return traits;
}

// Drops the node's graphics that nothing shows and places the others. Only now is their order
// known: the node's canvas may come after its graphic.
void PlaceGraphics(const Inherited& state, bool hidden, size_t first,
                   std::vector<PlacedGraphic>& out) {
  const auto unseen = [&](const PlacedGraphic& each) {
    return hidden || !(state.underCanvas || each.graphic->OwnSortingOrder());
  };
  out.erase(std::remove_if(out.begin() + static_cast<ptrdiff_t>(first), out.end(), unseen),
            out.end());
  for (size_t i = first; i < out.size(); ++i) {
    Graphic* graphic = out[i].graphic;
    out[i] = state.placement;
    out[i].graphic = graphic;
    out[i].sortingOrder = graphic->OwnSortingOrder().value_or(state.placement.sortingOrder);
  }
}

void Collect(const Node& node, Inherited state, std::vector<PlacedGraphic>& out) {
  if (!node.activeSelf()) return;
  PlacedGraphic& placement = state.placement;
  placement.toWorld = placement.toWorld * node.LocalToParent();

  const size_t first = out.size();
  const NodeTraits traits = TakeComponents(node, state, out);
  PlaceGraphics(state, traits.hidden, first, out);
  if (traits.hidden) return;
  if (traits.masks) {
    const Rect bounds = placement.toWorld.Bounds(node.rect());
    placement.clip = placement.clip ? placement.clip->Intersection(bounds) : bounds;
  }
  for (const auto& child : node.children()) Collect(*child, state, out);
}

}  // namespace

void Canvas::SetOverrideSorting(bool override) {
  if (std::exchange(overrideSorting_, override) != override) node().MarkChanged();
}

void Canvas::SetSortingOrder(int order) {
  if (std::exchange(sortingOrder_, order) != order) node().MarkChanged();
}

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  node().MarkChanged();
}

bool Canvas::IsVisible() const {
  return activeAndEnabled() && (!camera_ || camera_->Shows(node()));
}

float Canvas::ScaleFactor() const {
  const auto* scaler = Root().node().GetComponent<CanvasScaler>();
  const Vec2 reference = scaler ? scaler->referenceResolution() : Screen::kDesignSize;
  return Screen::Instance().ScaleToFit({std::max(reference.x, 1.f), std::max(reference.y, 1.f)});
}

void Canvas::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("sortingOrder", sortingOrder_);
  fields.Add("overrideSorting", overrideSorting_);
}

void Canvas::Awake() {
  Screen::Instance().onResize.Subscribe(*this, [this] { FitToScreen(); });
  FitToScreen();
}

const Canvas& Canvas::Root() const {
  const Node* parent = node().parent();
  const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

void Canvas::FitToScreen() {
  if (&Root() != this) return;
  const Screen& screen = Screen::Instance();
  node().SetLayout({.sizeDelta = screen.size() / ScaleFactor()});
  node().SetLocalScale(ScaleFactor() / screen.scale());
}

void CanvasScaler::SetReferenceResolution(Vec2 size) {
  referenceResolution_ = size;
  if (auto* canvas = node().GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::DeclareFields(Fields& fields) {
  Component::DeclareFields(fields);
  fields.Add("referenceResolution", referenceResolution_);
}

void CollectGraphics(std::vector<PlacedGraphic>& out) {
  out.clear();
  for (const auto& node : World::Instance().topNodes()) Collect(*node, {}, out);
  if (!std::ranges::is_sorted(out, {}, &PlacedGraphic::sortingOrder)) {
    std::ranges::stable_sort(out, {}, &PlacedGraphic::sortingOrder);
  }
}

}  // namespace plinkora
