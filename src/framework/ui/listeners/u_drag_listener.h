#pragma once

#include "framework/ui/listeners/listener.h"
#include "platform/scene/fields.h"
#include "platform/ui/pointer_handler.h"

namespace plinkora::framework {

// Reports the drags of its node, and the drags that end over it.
class UDragListener : public Component,
                      public DragHandler,
                      public DropHandler,
                      public Attachable<UDragListener> {
 public:
  void OnBeginDrag(const PointerEvent& event) override { onBegine.Raise(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { onEnd.Raise(event); }
  void OnDrop(const PointerEvent& event) override { onDrop.Raise(event); }

  void DeclareFields(Fields& fields) override {
    Component::DeclareFields(fields);
    fields.Add("parent", parent);
  }

  // For the subscribers; the listener does not read it.
  Handle<Node> parent;
  Event<const PointerEvent&> onBegine;
  Event<const PointerEvent&> onEnd;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onDrop;
};

}  // namespace plinkora::framework
