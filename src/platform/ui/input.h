#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace plinkora {

// A key that went down, or else text that was typed or pasted.
struct Keystroke {
  std::string key;
  std::string text;
};

// This frame's mouse, first touch and keyboard. A press and its release never share a frame.
class Input {
 public:
  static Input& Instance();

  // In window pixels from the lower left corner.
  Vec2 pointerPosition() const { return position_; }
  // Since the previous frame.
  Vec2 pointerDelta() const { return position_ - previousPosition_; }
  // Went down in this frame; is down; went up in this frame.
  bool pointerPressed() const { return held_ && !wasHeld_; }
  bool pointerHeld() const { return held_; }
  bool pointerReleased() const { return !held_ && wasHeld_; }
  // Wheel notches; y is positive away from the user.
  Vec2 scroll() const { return scroll_; }
  // Went down in this frame. Names are as on the key: "P", "Return", "Backspace", "Left".
  bool KeyPressed(std::string_view name) const;
  const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }

  // What the host has seen, delivered from the next frame on and in this order.
  void QueuePointerMove(Vec2 position);
  void QueuePointerDown(Vec2 position);
  void QueuePointerUp(Vec2 position);
  void QueueScroll(Vec2 notches);
  void QueueKey(std::string name);
  // Typed or pasted.
  void QueueText(std::string text);
  // Input is waiting for another frame, so the host must not go to sleep.
  bool hasQueued() const { return !queue_.empty(); }

  // A step of the frame.
  void BeginFrame();

 private:
  struct Move {
    Vec2 position;
  };
  struct ButtonChange {
    Vec2 position;
    bool down;
  };
  struct Wheel {
    Vec2 notches;
  };

  void Apply(const Move& move) { position_ = move.position; }
  void Apply(const ButtonChange& change);
  void Apply(const Wheel& wheel) { scroll_ += wheel.notches; }
  void Apply(const Keystroke& keystroke) { keystrokes_.push_back(keystroke); }

  std::deque<std::variant<Move, ButtonChange, Wheel, Keystroke>> queue_;
  Vec2 position_;
  Vec2 previousPosition_;
  bool held_ = false;
  bool wasHeld_ = false;
  Vec2 scroll_;
  std::vector<Keystroke> keystrokes_;
};

}  // namespace plinkora
