/*
 * Runs tweens on single nodes in engine time and compares the nodes with values worked out by
 * hand, midway and after the end.
 */
#include "platform/animation/tween.h"

#include "support/engine_test.h"

namespace plinkora {
namespace {

using Tweens = test::EngineTest;

TEST_F(Tweens, ARelativeTweenReadsItsStartAfterTheDelayAndEndsExactly) {
  Node& node = Node::Create("Cube");
  Tween::LocalMove(node, {0.f, 120.f}, 0.5f).Relative().Delay(0.5f).Ease(Easing::OutBack);
  Wait(0.25);
  // Moved while the delay still runs, so the tween starts from -360 and ends at -360 + 120 = -240.
  node.SetLocalPosition({7.f, -360.f});
  Wait(0.6);
  // At 0.85 s the tween is 70% through, where OutBack has overshot its target.
  EXPECT_GT(node.localPosition().y, -240.f);
  Wait(0.2);
  EXPECT_EQ(node.localPosition(), Vec2(7.f, -240.f));
}

TEST_F(Tweens, LoopsGoThereAndBackAndAKillDoesNotComplete) {
  Node& node = Node::Create("Cube");
  int completions = 0;
  const Action count = [&] { ++completions; };
  Tween::Rotate(node, 480.f, 1.f)
      .Ease(Easing::Linear)
      .Loops(2, LoopMode::Yoyo)
      .OnComplete(node, count);
  const Tween killed = Tween::ScaleY(node, 3.f, 2.f).Ease(Easing::Linear).OnComplete(node, count);
  const Task<> waited = killed.WaitForCompletion();
  Wait(1.25);
  // A quarter into the way back: 480 * 0.75 = 360.
  EXPECT_NEAR(node.localRotation(), 360.f, 0.01f);
  killed.Kill();
  Wait(1);
  EXPECT_EQ(node.localRotation(), 0.f);
  // The kill at 1.25 s of 2 s leaves the scale where it was, 1 + 2 * 0.625 = 2.25. It ends the
  // wait as well, but without calling OnComplete.
  EXPECT_NEAR(node.localScale().y, 2.25f, 0.001f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(waited.done());
}

TEST_F(Tweens, APathIsWalkedAtAnEvenSpeed) {
  Node& node = Node::Create("Coin");
  Tween::Path(node, {{0.f, 0.f}, {10.f, 0.f}, {10.f, 90.f}}, 1.f).Ease(Easing::Linear);
  Wait(0.5);
  // The path is 10 + 90 = 100 long, so half the time covers 50: the first 10 and then 40 upwards.
  EXPECT_LT((node.WorldPosition() - Vec2(10.f, 40.f)).Length(), 0.01f);
  Wait(0.5);
  EXPECT_EQ(node.WorldPosition(), Vec2(10.f, 90.f));
}

}  // namespace
}  // namespace plinkora
