/*
 * Runs shell components in a test engine and checks what a player would see or hear after a given
 * time. Nodes are built from JSON that names their components, and the controllers are then
 * reached through their Instance calls. Step moves the engine on by one frame and Wait by a number
 * of seconds, so timed effects can be checked part way through as well as at their end.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/board/shell/behaviour_tools.h"
#include "game/board/shell/sound_ctr.h"
#include "game/board/shell/tip_ctr.h"
#include "game/board/shell/yielders.h"
#include "game/components.h"
#include "platform/io/stored_settings.h"
#include "platform/media/audio_source.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace plinkora::game {
namespace {

using testing::ElementsAre;

class ShellBehaviourTest : public test::EngineTest {
 protected:
  // The engine is set up first, and the components are registered before a test calls Build, whose
  // JSON refers to them by name.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterComponents();
  }

  // The first source serves the music, which leaves three for effects. The numbered suffixes keep
  // the JSON keys distinct, and one frame passes before the controller is used.
  SoundCtr& BuildSound() {
    Build(R"({"components": {"AudioSource": {}, "AudioSource#2": {}, "AudioSource#3": {},
                             "AudioSource#4": {}, "SoundCtr": {}}})");
    Step();
    return SoundCtr::Instance();
  }
  static std::vector<AudioSource*> Sources() {
    return SoundCtr::Instance().node().GetComponents<AudioSource>();
  }
  static auto Playing() { return std::ranges::count(Sources(), true, &AudioSource::playing); }
};

// The change of -70 cents in three steps gives 24 a step, rounded away from zero: 976, then 952.
// The last step lands on 930 exactly instead of going to 928. At 60 frames a second, 0.3 s of
// steps and the 0.5 s delay make 48 frames.
TEST_F(ShellBehaviourTest, ACountUpEndsExactlyAndThenCallsBack) {
  Node& node = Build(R"({"components": {"Text": {}, "BehaviourTools": {}}})");
  Text& text = node.Get<Text>();
  std::vector<std::string> shown;
  bool done = false;
  BehaviourTools::Instance().SetNumberIncreaseEffect(
      text, 1000, -70, NumberType::MoneyWithSymbol, [&done] { done = true; }, 0.5f, 3);
  int frames = 0;
  // The frame limit ends the loop if the callback does not come. A text is recorded before the
  // step and only when it differs from the last, so the first value is the one set by the call
  // itself.
  for (; !done && frames < 100; ++frames) {
    if (shown.empty() || shown.back() != text.text()) shown.push_back(text.text());
    Step();
  }
  EXPECT_THAT(shown, ElementsAre("$9.76", "$9.52", "$9.30"));
  EXPECT_EQ(frames, 48) << "three steps of 0.1 s, and the delay";

  // Five thousand million does not fit in 32 bits, so this also checks that the long variant keeps
  // its full width.
  BehaviourTools::Instance().SetLongNumberIncreaseEffect(text, 5'000'000'000, 1'000'001);
  Wait(2);
  EXPECT_EQ(text.text(), "5,001,000,001");
}

// The lengths need not match exactly: a difference of 0.000005 s still finds the shared yielder,
// while 0.001 s does not. With Enabled off, even the same length gives another one.
TEST_F(ShellBehaviourTest, WaitsOfOneLengthShareAYielder) {
  Yielders& yielders = Yielders::Instance();
  const YielderRef first = yielders.GetWaitForSeconds(0.05f);
  EXPECT_EQ(yielders.GetWaitForSeconds(0.050005f), first);
  EXPECT_NE(yielders.GetWaitForSeconds(0.051f), first);
  yielders.Enabled = false;
  EXPECT_NE(yielders.GetWaitForSeconds(0.05f), first);
}

// A tip lasts about two seconds. The first would end 0.5 s after the second begins, so the toast
// still being there 1.9 s later shows that the old timer no longer hides it.
TEST_F(ShellBehaviourTest, ASecondTipGetsItsFullTime) {
  TipCtr& tips = TipCtr::Instance();
  tips.InitAnnexGame();
  const Node& toast = tips.GameTip->node();
  EXPECT_FALSE(toast.activeSelf());
  tips.DoGameTip("one");
  Wait(1.5);
  tips.DoGameTip("two");
  Wait(1.9);
  EXPECT_TRUE(toast.activeSelf());
  EXPECT_EQ(toast.At<Text>("Value").text(), "two");
  Wait(0.2);
  EXPECT_FALSE(toast.activeSelf());
}

TEST_F(ShellBehaviourTest, EffectsReuseIdleSourcesAndGrowThePool) {
  SoundCtr& sound = BuildSound();
  // The unknown name takes no source, so three effects fill the three idle ones and the looping
  // "spin" makes the pool grow to five.
  for (const char* name : {"shot", "end", "no such sound", "combo"}) sound.PlaySound(name);
  sound.PlaySound("spin", true);
  EXPECT_EQ(Playing(), 4);
  EXPECT_EQ(Sources().size(), 5U);

  // Ten seconds end the single effects but not the loop. The looped "shot" then finds an idle
  // source, which is why the size is still five at the end. StopSound acts at once, while the
  // faded "spin" counts as playing until its fade is over.
  Wait(10);
  sound.PlaySound("shot", true);
  EXPECT_EQ(Playing(), 2);
  sound.StopSound("shot");
  sound.FadeOutSound("spin");
  EXPECT_EQ(Playing(), 1);
  Wait(1.1);
  EXPECT_EQ(Playing(), 0);
  EXPECT_EQ(Sources().size(), 5U);
}

TEST_F(ShellBehaviourTest, MutingSilencesEffectsAndOutlastsACrossFade) {
  // A stored value of 1 means muted, and it is written before the controller is built. Music still
  // runs, at volume 0, and is the one source playing, as the effect does not start.
  StoredSettings::Instance().SetInt("music", 1);
  SoundCtr& sound = BuildSound();
  const AudioSource& music = *Sources().front();
  sound.PlayMusic("bg");
  sound.PlaySound("shot");
  EXPECT_EQ(Playing(), 1);
  EXPECT_EQ(music.volume(), 0.f);

  sound.SetAudioState(0);
  sound.PlayMusicOnce("bg");
  Wait(0.5);
  EXPECT_NEAR(music.volume(), 0.5f, 0.06f);
  Wait(2);
  EXPECT_EQ(music.volume(), 1.f);
  EXPECT_FALSE(music.loop());

  // Muting comes while the cross-fade is under way. The fade must not bring the volume back up
  // when it finishes, hence the wait well past its end.
  sound.ChangeMusic("bg");
  sound.SetAudioState(1);
  Wait(3);
  EXPECT_EQ(music.volume(), 0.f);
}

}  // namespace
}  // namespace plinkora::game
