#include "platform/ui/input.h"

#include <algorithm>
#include <utility>

#include "platform/core/engine_owned.h"

namespace plinkora {

Input& Input::Instance() { return EngineOwned<Input>(); }

bool Input::KeyPressed(std::string_view name) const {
  return std::ranges::any_of(keystrokes_,
                             [name](const Keystroke& each) { return each.key == name; });
}

void Input::QueuePointerMove(Vec2 position) { queue_.emplace_back(Move{position}); }

void Input::QueuePointerDown(Vec2 position) { queue_.emplace_back(ButtonChange{position, true}); }

void Input::QueuePointerUp(Vec2 position) { queue_.emplace_back(ButtonChange{position, false}); }

void Input::QueueScroll(Vec2 notches) { queue_.emplace_back(Wheel{notches}); }

void Input::QueueKey(std::string name) { queue_.emplace_back(Keystroke{.key = std::move(name)}); }

void Input::QueueText(std::string text) { queue_.emplace_back(Keystroke{.text = std::move(text)}); }

void Input::BeginFrame() {
  previousPosition_ = position_;
  wasHeld_ = held_;
  scroll_ = {};
  keystrokes_.clear();

  // A press or a release ends the frame's share. So it is seen where it happened, and a touchpad
  // tap, which is over within one frame, is not lost.
  while (!queue_.empty() && held_ == wasHeld_) {
    std::visit([this](const auto& event) { Apply(event); }, queue_.front());
    queue_.pop_front();
  }
}

void Input::Apply(const ButtonChange& change) {
  position_ = change.position;
  held_ = change.down;
}

}  // namespace plinkora
