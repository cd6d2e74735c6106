/*
 * Runs the audio output against SDL's dummy driver, or against a driver that does not exist, and
 * counts the sources it makes audible. The driver is chosen through the environment before
 * BeginOpening. Opening may finish only after that call has returned, so the tests poll until a
 * sound is audible or the failure is logged. Update brings the output in line with the scene's
 * sources, and AudibleCount is read after it.
 */
#include "platform/host/audio_output.h"

#include <cstdlib>
#include <string>
#include <thread>

#include "support/engine_test.h"

namespace plinkora {
namespace {

struct WavFormat {
  uint32_t frequency;
  uint16_t channels;
  uint16_t bits;
};

// A second of a rising tone, with a chunk of notes of odd length before the samples, as some
// editors write them.
std::string Wav(const WavFormat& format, std::string& samples) {
  // Writes the lowest `bytes` bytes of the value, lowest first, as WAV files store their numbers.
  const auto le = [](uint32_t value, int bytes) {
    std::string out;
    for (int each = 0; each < bytes; ++each) out += static_cast<char>((value >> (8 * each)) & 0xff);
    return out;
  };
  // One sample for each channel: 2 channels of 16 bits make 4 bytes.
  const uint32_t frameBytes = format.channels * format.bits / 8u;
  samples.clear();
  for (uint32_t i = 0; i < format.frequency * frameBytes; ++i) samples += static_cast<char>(i * 7);
  // The chunk states a length of 3, but RIFF pads odd chunks with a byte that the length leaves
  // out. A reader that skips just 3 bytes would look for "data" one byte too early.
  const std::string notes = "LIST" + le(3, 4) + "abc" + '\0';
  const std::string body = "WAVEfmt " + le(16, 4) + le(1, 2) + le(format.channels, 2) +
                           le(format.frequency, 4) + le(format.frequency * frameBytes, 4) +
                           le(frameBytes, 2) + le(format.bits, 2) + notes + "data" +
                           le(static_cast<uint32_t>(samples.size()), 4) + samples;
  // The RIFF size counts what follows it, so it includes "WAVE" and leaves out the first 8 bytes.
  return "RIFF" + le(static_cast<uint32_t>(body.size()), 4) + body;
}

class AudioOutputTest : public test::EngineTest {
 protected:
  // The clip loops, so the source does not run out while a test waits for the device.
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
  // Updates before it counts, because a change to a source reaches the output with the next
  // Update.
  const auto audible = [&output](bool suspended = false) {
    output.Update(suspended);
    return output.AudibleCount();
  };
  output.BeginOpening();
  while (audible() == 0) std::this_thread::yield();

  music.Pause();
  EXPECT_EQ(audible(), 0);
  music.Resume();
  // The source has been resumed, but a suspended output stays silent whatever its sources do.
  EXPECT_EQ(audible(true), 0);
  music.Play();
  EXPECT_EQ(audible(), 1);

  auto& listener = music.node().AddComponent<AudioListener>();
  // The source was audible without any listener in the scene; it is a disabled one that silences
  // it.
  listener.SetEnabled(false);
  EXPECT_EQ(audible(), 0);
  listener.SetEnabled(true);
  PlayMusic();
  EXPECT_EQ(audible(), 2);
  // This takes the listener away along with the first source, and the second source is still
  // heard.
  music.node().DestroyNow();
  EXPECT_EQ(audible(), 1);
}

// The device is opened for the game's own sounds, mono at 44.1 kHz; they play from the clip's own
// samples, the others from a converted copy.
TEST_F(AudioOutputTest, ClipsOfEveryFormatPlayAndAreLetGoWhenNothingElseHoldsThem) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutput output;
  output.BeginOpening();
  const WavFormat kFormats[] = {{44100, 1, 16}, {22050, 2, 16}, {8000, 1, 8}};
  for (const WavFormat& format : kFormats) {
    std::string samples;
    AudioClipRef clip = AudioClip::FromWav("tone", Wav(format, samples));
    ASSERT_TRUE(clip->pcm());
    EXPECT_EQ(clip->pcm()->samples, samples);
    // Each file holds one second whatever its format: 44100 frames at 44.1 kHz, or 8000 at 8 kHz.
    EXPECT_FLOAT_EQ(clip->length(), 1.f);

    auto& source =
        Build(R"({"name": "Tone", "components": {"AudioSource": {}}})").Get<AudioSource>();
    source.SetClip(clip);
    source.Play();
    output.Update(false);
    while (output.AudibleCount() == 0) output.Update(false);

    // Watches the clip without keeping it alive. Once the test's reference and the source are
    // gone, the output has the last hold on the clip, and the next Update has to give it up.
    const std::weak_ptr<const AudioClip> held = clip;
    clip.reset();
    source.node().DestroyNow();
    output.Update(false);
    EXPECT_EQ(output.AudibleCount(), 0) << format.frequency;
    EXPECT_TRUE(held.expired()) << format.frequency;
  }
}

TEST_F(AudioOutputTest, WithNoDeviceSourcesPlayOnInSilence) {
  // No driver has this name, so the opening fails, and the log line waited for below is the sign
  // of it. The source must still count as playing.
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
