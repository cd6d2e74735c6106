#include "platform/host/audio_output.h"

#include <cstdlib>
#include <thread>

#include "support/engine_test.h"

namespace plinkora {
namespace {

class AudioOutputTest : public test::EngineTest {
 protected:
  static AudioSource& PlayMusic() {
    auto& music = Build(R"({"name": "Music", "components": {
                            "AudioSource": {"clip": "Audio/bg", "loop": true}}})")
                      .Get<AudioSource>();
    music.Play();
    return music;
  }
};

TEST_F(AudioOutputTest, TheDeviceFollowsTheSources) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSource& music = PlayMusic();
  AudioOutput output;
  const auto audible = [&output](bool suspended = false) {
    output.Update(suspended);
    return output.AudibleCount();
  };
  output.BeginOpening();
  while (audible() == 0) std::this_thread::yield();

  music.Pause();
  EXPECT_EQ(audible(), 0);
  music.Resume();
  EXPECT_EQ(audible(true), 0);
  music.Play();
  EXPECT_EQ(audible(), 1);

  auto& listener = music.node().AddComponent<AudioListener>();
  listener.SetEnabled(false);
  EXPECT_EQ(audible(), 0);
  listener.SetEnabled(true);
  PlayMusic();
  EXPECT_EQ(audible(), 2);
  music.node().DestroyNow();
  EXPECT_EQ(audible(), 1);
}

TEST_F(AudioOutputTest, WithNoDeviceSourcesPlayOnInSilence) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  const AudioSource& music = PlayMusic();
  AudioOutput output;
  output.BeginOpening();
  while (!Logged("without sound")) output.Update(false);
  output.Update(false);
  EXPECT_TRUE(music.playing());
  EXPECT_EQ(output.AudibleCount(), 0);
}

}  // namespace
}  // namespace plinkora
