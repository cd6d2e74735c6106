/*
 * Turns the input state of a frame into calls on handler components. ProcessInput delivers
 * keystrokes, scrolling, a press or a move, and then a release. Pointer steps describe the event
 * with a raycast, and for most events the search for a receiver climbs from the front node hit to
 * the nearest ancestor that handles the kind. A press stores its receivers in gesture_, and later
 * moves and the release use them, so a drag stays with the node where it began. The focus is kept
 * apart from the gesture and outlives it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/collider.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"
#include "platform/ui/selectable.h"

namespace plinkora {
namespace {

// In world units. A finger that wobbles less than this is still tapping.
constexpr float kDragThreshold = 14.f;

bool IsHit(const PlacedGraphic& placed, Vec2 world) {
  // A node flattened to nothing has a zero determinant and no inverse, so this test has to come
  // before the call to Inverse below.
  if (!placed.graphic->raycastTarget() || placed.toWorld.Determinant() == 0.f) return false;
  if (placed.clip && !placed.clip->Contains(world)) return false;
  return placed.graphic->HitTest(placed.toWorld.Inverse().Apply(world));
}

template <class Handler>
bool Handles(const Component& component) {
  return component.activeAndEnabled() && dynamic_cast<const Handler*>(&component) != nullptr;
}

// The node that an event of this kind goes to when `hit` is under the pointer, or null.
template <class Handler>
Node* FindReceiver(const Handle<Node>& hit) {
  // A blocked hit ends the search: the event goes neither to an ancestor nor to a node behind.
  if (!hit || hit->InputBlockedInHierarchy()) return nullptr;
  for (Node* node = hit.get(); node != nullptr; node = node->parent()) {
    const auto handles = [](const auto& component) { return Handles<Handler>(*component); };
    if (std::ranges::any_of(node->components(), handles)) return node;
  }
  return nullptr;
}

// A handler may add, disable or destroy its neighbours, hence the copy of the list.
template <class Handler>
void Send(const Handle<Node>& receiver, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  if (!receiver) return;
  std::vector<Handle<Component>> components;
  for (const auto& component : receiver->components()) components.emplace_back(*component);
  for (const Handle<Component>& component : components) {
    // Checked again right before each call, because an earlier handler in this loop may have
    // destroyed or disabled the component.
    if (!component || !Handles<Handler>(*component)) continue;
    Guarded("pointer event", [&] { (dynamic_cast<Handler&>(*component).*hook)(event); });
  }
}

}  // namespace

EventSystem& EventSystem::Instance() { return EngineOwned<EventSystem>(); }

std::vector<Node*> EventSystem::RaycastAll(Vec2 screenPosition) const {
  const Vec2 world = Screen::Instance().ScreenToWorld(screenPosition);
  std::vector<PlacedGraphic> graphics;
  CollectGraphics(graphics);

  std::vector<Node*> hits;
  for (const PlacedGraphic& placed : graphics) {
    if (IsHit(placed, world)) hits.push_back(&placed.graphic->node());
  }
  // Front to back.
  std::reverse(hits.begin(), hits.end());
  // A node with two graphics under the point appears twice in a row. Only neighbouring repeats are
  // removed.
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

bool EventSystem::IsPointerOverUi() const {
  return !RaycastAll(Input::Instance().pointerPosition()).empty();
}

bool EventSystem::IsTyping() const { return focus_ && focus_->TakesText(); }

void EventSystem::SetFocus(Selectable* control) {
  if (control == focus_.get()) return;
  // focus_ already names the new control when the old one hears of its loss.
  const Handle<Selectable> previous = std::exchange(focus_, control);
  if (previous) previous->OnFocusChanged(false);
  if (focus_) focus_->OnFocusChanged(true);
}

void EventSystem::ProcessInput() {
  const Input& input = Input::Instance();
  // A press or a release is the last thing that happened in its frame.
  DeliverKeystrokes();
  if (input.scroll() != Vec2()) Scroll();
  // A press frame never counts as movement, so a touch that lands far from the last one starts no
  // drag.
  if (input.pointerPressed()) {
    Press();
  } else if (input.pointerDelta() != Vec2()) {
    Move();
  }
  // Comes after Move, so the last movement reaches the dragged node before its OnEndDrag.
  if (input.pointerReleased()) Release();
}

PointerEvent EventSystem::DescribePointer() const {
  const Input& input = Input::Instance();
  const std::vector<Node*> hits = RaycastAll(input.pointerPosition());
  return {.position = input.pointerPosition(),
          .delta = input.pointerPressed() ? Vec2() : input.pointerDelta(),
          .pressPosition = gesture_.pressPosition,
          .scroll = input.scroll(),
          .hit = hits.empty() ? nullptr : hits.front(),
          .dragged = gesture_.dragging ? gesture_.draggable : nullptr};
}

void EventSystem::DeliverKeystrokes() {
  for (const Keystroke& keystroke : Input::Instance().keystrokes()) {
    // Tested for each keystroke, because one of them may drop the focus, as Escape does in an
    // input field. The rest of the frame's keystrokes are then discarded.
    if (!focus_ || focus_->node().InputBlockedInHierarchy()) return;
    Guarded("keystroke", [&] { focus_->OnKeystroke(keystroke); });
  }
}

void EventSystem::Press() {
  // Replaces the whole gesture, and must precede DescribePointer, which reads pressPosition and
  // dragging from it.
  gesture_ = {.pressPosition = Input::Instance().pointerPosition()};
  const PointerEvent event = DescribePointer();
  gesture_.pressed = FindReceiver<PressHandler>(event.hit);
  gesture_.clickable = FindReceiver<ClickHandler>(event.hit);
  gesture_.draggable = FindReceiver<DragHandler>(event.hit);
  gesture_.collider = Collider::NearestAt(Screen::Instance().ScreenToWorld(event.position));

  // The old focus goes before OnPointerDown is sent, so a control that takes the focus in that
  // hook keeps it. A press on the focused node or inside it changes nothing.
  if (focus_ && !(event.hit && event.hit->IsInside(focus_->node()))) {
    Guarded("focus change", [this] { SetFocus(nullptr); });
  }
  Send(gesture_.pressed, &PressHandler::OnPointerDown, event);
  Send(gesture_.collider, &ColliderHandler::OnColliderDown, event);
}

void EventSystem::Move() {
  if (!gesture_.draggable || gesture_.draggable->InputBlockedInHierarchy()) return;
  const float distance = (Input::Instance().pointerPosition() - gesture_.pressPosition).Length();
  // The threshold is scaled to window pixels: at a scale of 2 the pointer must travel 28 pixels.
  // Once dragging, it no longer applies, so the pointer may come back to its starting point.
  if (!gesture_.dragging && distance < kDragThreshold * Screen::Instance().scale()) return;

  // Set before the event is described, so that even the first one names the dragged node.
  const bool begins = !std::exchange(gesture_.dragging, true);
  const PointerEvent event = DescribePointer();
  if (begins) BeginDrag(event);
  Send(gesture_.draggable, &DragHandler::OnDrag, event);
}

// A button inside a list lets go once the list starts to move.
void EventSystem::BeginDrag(const PointerEvent& event) {
  // A node that handles both clicks and drags stays clickable, and can still be clicked at the end
  // of a drag.
  if (gesture_.clickable != gesture_.draggable) gesture_.clickable = nullptr;
  if (gesture_.pressed != gesture_.draggable) {
    // Clearing pressed here keeps Release from sending a second OnPointerUp.
    Send(std::exchange(gesture_.pressed, nullptr), &PressHandler::OnPointerUp, event);
  }
  Send(gesture_.draggable, &DragHandler::OnBeginDrag, event);
}

void EventSystem::Release() {
  // Built while gesture_ is still filled, since the event takes the press position and the dragged
  // node from it.
  const PointerEvent event = DescribePointer();
  const Gesture gesture = std::exchange(gesture_, {});

  Send(gesture.pressed, &PressHandler::OnPointerUp, event);
  Send(gesture.collider, &ColliderHandler::OnColliderUp, event);
  // Receivers are compared, not hit nodes, so pressing a button's label and releasing on its icon
  // is a click. Two nulls also match, but Send ignores a null receiver.
  if (gesture.clickable.get() == FindReceiver<ClickHandler>(event.hit)) {
    Send(gesture.clickable, &ClickHandler::OnPointerClick, event);
  }
  if (gesture.dragging) {
    Send(FindReceiver<DropHandler>(event.hit), &DropHandler::OnDrop, event);
    Send(gesture.draggable, &DragHandler::OnEndDrag, event);
  }
}

void EventSystem::Scroll() {
  const PointerEvent event = DescribePointer();
  Send(FindReceiver<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
}

}  // namespace plinkora
