#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/task.h"

namespace plinkora {

class Graphic;
class Node;
struct TweenState;

enum class LoopMode { Restart, Yoyo };

// A handle to a value changing over game time. A tween runs whether or not the handle is kept, on
// inactive nodes too, and ends silently with its target. It reads its start value on its first
// step, after any delay. Tweens that end in one frame complete in the order they were made, and
// before invokes and routines that waited as long. A handle to an ended tween does nothing.
//
//   Tween::LocalMove(cube, {0.f, 120.f}, 0.2f).Relative().OnComplete(*this, [this] { Land(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(Node& node, Vec2 worldPosition, float seconds);
  static Tween LocalMove(Node& node, Vec2 position, float seconds);
  static Tween LocalMoveX(Node& node, float x, float seconds);
  static Tween LocalMoveY(Node& node, float y, float seconds);
  // From where the node stands through the world points, at an even speed.
  static Tween Path(Node& node, std::vector<Vec2> worldPoints, float seconds);
  static Tween Scale(Node& node, Vec2 scale, float seconds);
  static Tween Scale(Node& node, float scale, float seconds);
  static Tween ScaleY(Node& node, float scale, float seconds);
  // Not wrapped: a turn may pass 360 degrees.
  static Tween Rotate(Node& node, float degrees, float seconds);
  static Tween Fade(Graphic& graphic, float alpha, float seconds);
  static Tween Value(const Owner& target, float from, float to, float seconds,
                     std::function<void(float)> apply);

  // Ends every tween of that target without completing it.
  static void KillAll(const Owner& target);

  // The default is OutQuad.
  Tween Ease(Easing easing, float overshoot = kDefaultOvershoot) const;
  Tween Delay(float seconds) const;
  // Takes the end value as an offset from the start value.
  Tween Relative() const;
  // Plays `count` times in all, or kForever.
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  // Not called when the tween is killed or `owner` is gone.
  Tween OnComplete(const Owner& owner, Action callback) const;
  // For routines: done when the tween has completed or been killed.
  Task<> WaitForCompletion() const;

  bool playing() const;
  // Stops where it is, without completing.
  void Kill() const;

 private:
  friend class TweenPlayer;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  std::weak_ptr<TweenState> state_;
};

// Holds the running tweens.
class TweenPlayer {
 public:
  static TweenPlayer& Instance();

  Tween Add(std::shared_ptr<TweenState> tween);
  void KillAll(const Owner& target);
  // A step of the frame. Tweens made by a completion take their first step in the next frame.
  void Step();
  // Grows with each new tween, which tells a resting host that motion is coming.
  size_t startedCount() const { return startedCount_; }

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
  size_t startedCount_ = 0;
};

}  // namespace plinkora
