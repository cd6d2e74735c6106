#pragma once

#include <string>

#include "framework/ui/listeners/listener.h"
#include "platform/scene/behaviour.h"

namespace plinkora::framework {

// Passes on the changes of the control on its node. Of several controls it hears only one: an input
// field, or else a slider, a toggle, a scroll view or a dropdown.
class UValueListener : public Behaviour, public Attachable<UValueListener> {
 public:
  Event<bool> boolChanged;
  Event<const std::string&> strChanged;
  // A slider's value or a dropdown's index.
  Event<float> floatChanged;
  Event<Vec2> vec2Changed;

 protected:
  void Start() override;

 private:
  template <class Control, class Value>
  bool Forward(Event<Value>& to);
};

}  // namespace plinkora::framework
