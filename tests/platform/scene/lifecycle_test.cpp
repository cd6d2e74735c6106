/*
 * Pins down the order in which nodes, tweens, invokes, routines and scenes do their work, and what
 * becomes of that work when a node is switched off or destroyed. Hooks are noted in a diary owned
 * by the engine, other work reports through callbacks, and the tests move time on with Step and
 * Wait.
 */
#include <gmock/gmock.h>

#include "platform/animation/tween.h"
#include "platform/core/engine_owned.h"
#include "platform/io/resources.h"
#include "platform/io/web_request.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace plinkora {
namespace {

using Diary = std::vector<std::string>;
using testing::ElementsAre;

// Empties the diary as it reads it, so each check sees only what happened since the last one.
Diary TakeDiary() { return std::exchange(EngineOwned<Diary>(), {}); }

class Diarist : public Behaviour {
 public:
  void Note(const std::string& what) { EngineOwned<Diary>().push_back(node().name() + " " + what); }

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

// Drops the task's result. Both arguments are taken by value, so they live in the coroutine for as
// long as it waits.
template <class T>
Task<> After(Task<T> task, Action then) {
  co_await task;
  then();
}

class Lifecycle : public test::EngineTest {
 protected:
  static Behaviour& NewBehaviour() { return Node::Create("Actor").AddComponent<Behaviour>(); }
};

TEST_F(Lifecycle, HooksFollowTheInheritedActiveFlag) {
  // The scene text refers to the component by this name, so it must be registered before Build.
  ComponentRegistry::Instance().Add<Diarist>("Diarist");
  Node& outer = Build(R"({"name": "outer", "components": {"Diarist": {}}, "children": [
      {"name": "inner", "active": false, "components": {"Diarist": {}}}]})");
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("outer awake", "outer enable", "outer start", "outer update",
                                       "outer late"));

  outer.SetActive(false);
  // The inner node is now active itself but still has an inactive parent, so nothing of it wakes.
  outer.At("inner").SetActive(true);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("outer disable"));

  // Awake and enable run inside this call, but start waits for the next frame, as the check after
  // it shows.
  outer.SetActive(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("outer enable", "inner awake", "inner enable"));

  const Handle<Node> inner = outer.At("inner");
  // Destroy takes effect at the end of the frame: the inner node still gets its start, update and
  // late update, and only then is the handle empty.
  inner->Destroy();
  Step();
  EXPECT_FALSE(inner);
  EXPECT_THAT(TakeDiary(), ElementsAre("inner start", "outer update", "inner update", "outer late",
                                       "inner late", "inner disable", "inner destroy"));
}

// The routine is started first and the tweens last, yet the result is "abcir": in a frame tweens
// end before invokes and invokes before routines, and tweens among themselves in the order made.
TEST_F(Lifecycle, EqualWaitsEndInOneFrameTweensFirstAndInTheOrderMade) {
  Behaviour& actor = NewBehaviour();
  for (const float seconds : {0.05f, 0.1f, 0.13f, 0.7f}) {
    std::string order;
    actor.StartRoutine(After(WaitForSeconds(seconds), [&] { order += 'r'; }));
    actor.Invoke("step", seconds, [&] { order += 'i'; });
    for (const char name : {'a', 'b', 'c'}) {
      Tween::Scale(actor.node(), 2.f, seconds).OnComplete(actor, [&, name] { order += name; });
    }
    int frames = 0;
    // Stops after the first frame in which anything ended, so a callback that came a frame late
    // would be missing from the order.
    for (; order.empty(); ++frames) Step();
    EXPECT_EQ(order, "abcir") << seconds;
    // A step is a sixtieth of a second: 0.13 s is 7.8 steps and so takes 8. The 0.001 keeps float
    // rounding from turning an exact 6 into 7.
    EXPECT_EQ(frames, std::ceil(seconds * 60 - 0.001)) << seconds;
  }
}

TEST_F(Lifecycle, InvokesRepeatOnGameTimeAndOutliveDeactivationButRoutinesDoNot) {
  Behaviour& actor = NewBehaviour();
  int ticks = 0;
  bool resumed = false;
  actor.InvokeRepeating("tick", 0.f, 1.f, [&] { ++ticks; });
  actor.StartRoutine(After(WaitForSeconds(1.f), [&] { resumed = true; }));
  actor.node().SetActive(false);
  Wait(2.5);
  // Ticks fall at 0, 1 and 2 s. The routine was due at 1 s but ended when the node was switched
  // off.
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(resumed);

  Clock::Instance().SetTimeScale(0.f);
  // These two seconds do not count, because game time stands still. The cancel then comes at about
  // 2.6 s, before the tick due at 3 s.
  Wait(2);
  Clock::Instance().SetTimeScale(1.f);
  actor.Invoke("stop", 0.1f, [&] { actor.CancelInvoke("tick"); });
  Wait(2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Lifecycle, ANodeCanBeDestroyedInTheMiddleOfItsOwnWork) {
  test::HttpServer server;
  server.On("/slow", test::Reply{.fault = test::Reply::Fault::Hang});
  using Starter = std::function<void(Behaviour&, Action)>;
  // Each starter destroys the node from within another kind of work: a tween's end, a repeating
  // invoke, a routine after a wait, and a routine after a web reply.
  const Starter starters[] = {
      [](Behaviour& b, Action then) { Tween::Scale(b.node(), 2.f, 0.1f).OnComplete(b, then); },
      [](Behaviour& b, Action then) { b.InvokeRepeating("again", 0.1f, 0.1f, then); },
      [](Behaviour& b, Action then) { b.StartRoutine(After(WaitForSeconds(0.1f), then)); },
      [&](Behaviour& b, Action then) {
        b.StartRoutine(After(WebClient::Instance().Send({.url = server.Url()}), then));
      },
  };
  for (const Starter& start : starters) {
    const Handle<Behaviour> actor = NewBehaviour();
    const Action tooLate = [] { ADD_FAILURE() << "work outlived its node"; };
    // This work is due at 0.5 s, after the timed starters have destroyed the node at 0.1 s, and
    // the slow request gets no answer. None of it may still run.
    Tween::LocalMove(actor->node(), {9.f, 9.f}, 0.5f).OnComplete(*actor, tooLate);
    actor->Invoke("later", 0.5f, tooLate);
    actor->StartRoutine(After(WaitForSeconds(0.5f), tooLate));
    actor->StartRoutine(After(WebClient::Instance().Send({.url = server.Url("/slow")}), tooLate));
    start(*actor, [actor] { actor->node().Destroy(); });
    Wait(1);
    EXPECT_FALSE(actor);
    // The hanging request has to be dropped along with the routine that waited for it.
    EXPECT_EQ(WebClient::Instance().inFlight(), 0);
  }
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
  Behaviour& actor = NewBehaviour();
  const Action fail = [] { throw std::runtime_error("on purpose"); };
  bool reached = false;
  // With zero durations all of this falls into the single Step below. The tween, the invoke and
  // the first routine each throw, which makes three, and the routine at the end of the frame must
  // still run.
  Tween::Scale(actor.node(), 2.f, 0.f).OnComplete(actor, fail);
  actor.Invoke("first", 0.f, fail);
  actor.StartRoutine(After(WaitForNextFrame(), fail));
  actor.StartRoutine(After(WaitForEndOfFrame(), [&] { reached = true; }));
  Step();
  EXPECT_TRUE(reached);
  EXPECT_EQ(TakeCaughtExceptions(), 3);
  EXPECT_TRUE(Logged("on purpose"));
}

TEST_F(Lifecycle, OnlyKeptNodesOutliveTheirScene) {
  World& world = World::Instance();
  const Template scene("scene", R"({"children": [{"name": "A"}, {"name": "B"}]})",
                       Resources::Instance());
  world.LoadScene("first", scene, LoadSceneMode::Additive);
  world.KeepAcrossScenes(*world.Find("B"));
  world.LoadScene("second", scene, LoadSceneMode::Single);
  Step();
  // The kept B of the first scene and both nodes of the second. Loading with Single has already
  // unloaded "first", so unloading it by name returns false.
  EXPECT_EQ(world.topNodes().size(), 3);
  EXPECT_FALSE(world.UnloadScene("first"));
  EXPECT_TRUE(world.UnloadScene("second"));
  Step();
  ASSERT_EQ(world.topNodes().size(), 1);
  EXPECT_EQ(world.topNodes()[0]->name(), "B");
}

}  // namespace
}  // namespace plinkora
