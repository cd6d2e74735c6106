/*
 * Runs timed changes of nodes, graphics and plain values in game time. A factory such as Move or
 * Fade packs the target's lifetime and a begin function into a TweenState, which TweenPlayer owns;
 * the returned Tween holds it weakly, and its setters edit that state. TweenPlayer::Step drives
 * the tweens: the first step at which one is due reads the start value, and later ones set the
 * value for the eased progress. Tweens that have ended or lost their target are then dropped and
 * their waiters completed.
 */
#include "platform/animation/tween.h"

#include <cmath>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/engine_owned.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/ui/graphic.h"

namespace plinkora {

struct TweenState {
  using Apply = std::function<void(float progress)>;
  // Reads the start value, and gives the function that sets the value.
  using Begin = std::function<Apply(bool relative)>;

  // The functions of node and graphic tweens hold plain references to their target, so a tween
  // must not be stepped once the target is gone.
  bool playing() const { return !ended && !target.expired(); }

  void Step(double now) {
    if (!IsDue(startTime, now)) return;
    // Begins only when the delay is over, so the start value is the one that holds then. Relative
    // has no effect after this.
    if (!apply) apply = begin(relative);
    const bool finished =
        loops != Tween::kForever && IsDue(startTime + double{seconds} * loops, now);
    if (!finished) return apply(Progress(now));

    // Set before the callback runs, which therefore finds the tween no longer playing.
    ended = true;
    // Sets the end exactly, since Progress would wrap a full round back to 0. Yoyo counts each way
    // as a loop: 2 loops end at the start value, 3 at the end value.
    apply(mode == LoopMode::Yoyo && loops % 2 == 0 ? 0.f : 1.f);
    if (!completionOwner.expired()) onComplete();
  }

  float Progress(double now) const {
    // Counts rounds as a fraction. At 1.25 rounds a restarting tween is at 0.25, while a yoyo is
    // on its way back at 0.75. An endless tween of no length stays at its start.
    const double rounds = seconds > 0.f ? std::max(now - startTime, 0.0) / seconds : 0.0;
    const auto within = static_cast<float>(rounds - std::floor(rounds));
    const bool backwards = mode == LoopMode::Yoyo && std::fmod(rounds, 2.0) >= 1.0;
    return Evaluate(easing, backwards ? 1.f - within : within, overshoot);
  }

  Lifetime target;
  Begin begin;
  float seconds = 0.f;
  double startTime = 0.0;
  Easing easing = Easing::OutQuad;
  float overshoot = kDefaultOvershoot;
  bool relative = false;
  int loops = 1;
  LoopMode mode = LoopMode::Restart;
  Lifetime completionOwner;
  Action onComplete;
  std::vector<TaskSource<>> waiters;
  Apply apply;
  bool ended = false;
};

namespace {

Tween Start(const Owner& target, float seconds, TweenState::Begin begin) {
  return TweenPlayer::Instance().Add(
      std::make_shared<TweenState>(TweenState{.target = target.lifetime(),
                                              .begin = std::move(begin),
                                              .seconds = seconds,
                                              .startTime = Clock::Instance().gameTime()}));
}

template <class Value, class Get, class Set>
Tween Animate(const Owner& target, Value end, float seconds, Get get, Set set) {
  return Start(target, seconds, [=](bool relative) -> TweenState::Apply {
    const Value from = get();
    // From 10 with an end of 5, a relative tween goes to 15 and an absolute one to 5.
    const Value to = relative ? from + end : end;
    return [=](float progress) { set(Lerp(from, to, progress)); };
  });
}

using Vec2Getter = Vec2 (Node::*)() const;
using Vec2Setter = void (Node::*)(Vec2);

Tween AnimateVec2(Node& node, Vec2 end, float seconds, Vec2Getter get, Vec2Setter set) {
  return Animate(
      node, end, seconds, [&node, get] { return (node.*get)(); },
      [&node, set](Vec2 value) { (node.*set)(value); });
}

// Leaves the other axis free, for another tween to drive.
Tween AnimateAxis(Node& node, int axis, float end, float seconds, Vec2Getter get, Vec2Setter set) {
  return Animate(
      node, end, seconds, [&node, axis, get] { return (node.*get)()[axis]; },
      [&node, axis, get, set](float value) {
        // Reads the pair afresh at every step; a copy from the start would undo what a tween of
        // the other axis has set.
        Vec2 both = (node.*get)();
        both[axis] = value;
        (node.*set)(both);
      });
}

// Shares out the path by length, not by number of points. Through (0, 0), (30, 0) and (30, 10), a
// share of 0.5 is 20 of 40 units and gives (20, 0). The list must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& points, float share) {
  float total = 0.f;
  for (size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Length();
  float remaining = total * share;
  // From a share of 1 on, the loop is skipped and the last point returned, so rounding cannot miss
  // it and an overshoot stops there.
  for (size_t i = 1; i < points.size() && share < 1.f; ++i) {
    const float length = (points[i] - points[i - 1]).Length();
    // Points that coincide are passed over, which avoids a division by zero.
    if (length > 0.f && remaining < length)
      return Lerp(points[i - 1], points[i], remaining / length);
    remaining -= length;
  }
  return points.back();
}

}  // namespace

Tween Tween::Move(Node& node, Vec2 worldPosition, float seconds) {
  return AnimateVec2(node, worldPosition, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::LocalMove(Node& node, Vec2 position, float seconds) {
  return AnimateVec2(node, position, seconds, &Node::localPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveX(Node& node, float x, float seconds) {
  return AnimateAxis(node, 0, x, seconds, &Node::localPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveY(Node& node, float y, float seconds) {
  return AnimateAxis(node, 1, y, seconds, &Node::localPosition, &Node::SetLocalPosition);
}

Tween Tween::Path(Node& node, std::vector<Vec2> worldPoints, float seconds) {
  return Start(node, seconds, [&node, through = std::move(worldPoints)](bool relative) {
    std::vector<Vec2> points{node.WorldPosition()};
    // Relative points are all offsets from the start, not from one another: 10 and 20 from 100
    // give 110 and 120.
    for (const Vec2 point : through) points.push_back(relative ? points.front() + point : point);
    return [&node, points](float progress) { node.SetWorldPosition(PointAlong(points, progress)); };
  });
}

Tween Tween::Scale(Node& node, Vec2 scale, float seconds) {
  return AnimateVec2(node, scale, seconds, &Node::localScale, &Node::SetLocalScale);
}

Tween Tween::Scale(Node& node, float scale, float seconds) {
  return Scale(node, Vec2::Both(scale), seconds);
}

Tween Tween::ScaleY(Node& node, float scale, float seconds) {
  return AnimateAxis(node, 1, scale, seconds, &Node::localScale, &Node::SetLocalScale);
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
  return Animate(
      node, degrees, seconds, [&node] { return node.localRotation(); },
      [&node](float value) { node.SetLocalRotation(value); });
}

Tween Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  return Animate(
      graphic, alpha, seconds, [&graphic] { return graphic.color().a; },
      [&graphic](float value) { graphic.SetAlpha(value); });
}

Tween Tween::Value(const Owner& target, float from, float to, float seconds,
                   std::function<void(float)> apply) {
  // The start is the given one, not read from the target, which only bounds the tween's life.
  return Animate(
      target, to, seconds, [from] { return from; }, std::move(apply));
}

void Tween::KillAll(const Owner& target) { TweenPlayer::Instance().KillAll(target); }

Tween Tween::Ease(Easing easing, float overshoot) const {
  // Like the other setters, does nothing once the player has dropped the tween.
  if (const auto state = state_.lock()) {
    state->easing = easing;
    state->overshoot = overshoot;
  }
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Delays add up: 1 s and then 2 s start the tween 3 s later.
  if (const auto state = state_.lock()) state->startTime += seconds;
  return *this;
}

Tween Tween::Relative() const {
  if (const auto state = state_.lock()) state->relative = true;
  return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->mode = mode;
  }
  return *this;
}

Tween Tween::OnComplete(const Owner& owner, Action callback) const {
  // On a tween that is over, the callback is discarded, not called. A second callback replaces the
  // first.
  if (playing()) {
    const auto state = state_.lock();
    state->completionOwner = owner.lifetime();
    state->onComplete = std::move(callback);
  }
  return *this;
}

// Also completes when the tween is killed or its target goes, unlike OnComplete, so it does not
// tell that the end value was reached.
Task<> Tween::WaitForCompletion() const {
  TaskSource<> source;
  if (playing()) {
    state_.lock()->waiters.push_back(source);
  } else {
    source.Complete();
  }
  return source.MakeTask();
}

bool Tween::playing() const {
  const auto state = state_.lock();
  return state && state->playing();
}

void Tween::Kill() const {
  // Leaves the value where it stands and skips onComplete; the next Step drops the tween and
  // completes its waiters.
  if (const auto state = state_.lock()) state->ended = true;
}

TweenPlayer& TweenPlayer::Instance() { return EngineOwned<TweenPlayer>(); }

Tween TweenPlayer::Add(std::shared_ptr<TweenState> tween) {
  ++startedCount_;
  return Tween(tweens_.emplace_back(std::move(tween)));
}

void TweenPlayer::KillAll(const Owner& target) {
  for (const auto& tween : tweens_) {
    // Only marks the tween, because a callback may call this while Step goes through the list.
    if (target.Owns(tween->target)) tween->ended = true;
  }
}

void TweenPlayer::Step() {
  const double now = Clock::Instance().gameTime();
  // Tweens added by callbacks lie beyond this count and wait for the next step. Adding may move
  // the list's storage, but each state has its own allocation, so the reference below holds.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens_[i];
    try {
      // Asked at the tween's turn, so one killed by an earlier tween in this step does not move
      // again.
      if (tween.playing()) tween.Step(now);
    } catch (...) {
      // Without this, a tween that throws would fail and be logged again each frame. The others go
      // on.
      tween.ended = true;
      Log::Exception("a tween", std::current_exception());
    }
  }

  // Completed only after the list has been cleaned, because code that resumes may start or await
  // tweens and so change the list.
  std::vector<TaskSource<>> waiters;
  std::erase_if(tweens_, [&waiters](const auto& tween) {
    if (tween->playing()) return false;
    waiters.insert(waiters.end(), tween->waiters.begin(), tween->waiters.end());
    return true;
  });
  for (const auto& waiter : waiters) waiter.Complete();
}

}  // namespace plinkora
