/*
 * Plays a short clip through an AudioSource and checks its state as Wait moves time on. Waits are
 * fractions of the clip's length, so the tests do not depend on the chosen clip.
 */
#include "platform/media/audio_source.h"

#include "support/engine_test.h"

namespace plinkora {
namespace {

class AudioSourceTest : public test::EngineTest {
 protected:
  static AudioSource& MakeSource() {
    return Build(R"({"name": "Speaker", "components": {"AudioSource": {"clip": "Audio/reward"}}})")
        .Get<AudioSource>();
  }
};

// With game time stopped, 0.6, 0.2 and 0.2 of the length add up to the end; the wait while paused
// does not count.
TEST_F(AudioSourceTest, TellsPlayingPausedAndFinishedApartInRealTime) {
  AudioSource& source = MakeSource();
  const float length = source.clip()->length();
  Clock::Instance().SetTimeScale(0.f);
  EXPECT_EQ(source.state(), PlayState::Stopped);

  source.Play();
  Wait(length * 0.6);
  source.Pause();
  Wait(length);
  EXPECT_EQ(source.state(), PlayState::Paused);
  source.Resume();
  Wait(length * 0.2);
  EXPECT_EQ(source.state(), PlayState::Playing);
  Wait(length * 0.2);
  EXPECT_EQ(source.state(), PlayState::Finished);

  // Neither looping nor resuming revives a finished source.
  source.SetLoop(true);
  source.Pause();
  source.Resume();
  EXPECT_EQ(source.state(), PlayState::Finished);
}

TEST_F(AudioSourceTest, ALoopEndsWithItsRoundOrWithItsNode) {
  AudioSource& source = MakeSource();
  const float length = source.clip()->length();
  source.SetLoop(true);
  source.Play();
  // Two and a half rounds leave the third half played. Switching the loop off lets it play out,
  // which takes the other half.
  Wait(length * 2.5);
  source.SetLoop(false);
  EXPECT_TRUE(source.playing());
  Wait(length * 0.5);
  EXPECT_EQ(source.state(), PlayState::Finished);

  source.Play();
  source.node().SetActive(false);
  EXPECT_EQ(source.state(), PlayState::Stopped);
}

}  // namespace
}  // namespace plinkora
