/*
 * Subscribes in `Start` to the first control found on the node and raises its changes through the
 * event of the matching type.
 */
#include "framework/ui/listeners/u_value_listener.h"

#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace plinkora::framework {

// False when the node has no such control.
template <class Control, class Value>
bool UValueListener::Forward(Event<Value>& to) {
  auto* control = node().GetComponent<Control>();
  if (control == nullptr) return false;
  // The lambda holds a reference to a member of this listener, so the subscription is made in the
  // listener's name.
  control->onValueChanged.Subscribe(
      *this, [&to](const auto& value) { to.Raise(static_cast<Value>(value)); });
  return true;
}

void UValueListener::Start() {
  // The order decides which control wins; each success ends the search.
  if (Forward<InputField>(strChanged)) return;
  if (Forward<Slider>(floatChanged)) return;
  if (Forward<Toggle>(boolChanged)) return;
  if (Forward<ScrollView>(vec2Changed)) return;
  Forward<Dropdown>(floatChanged);
}

}  // namespace plinkora::framework
