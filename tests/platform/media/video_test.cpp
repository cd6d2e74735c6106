/*
 * Writes small MP4 files and checks how VideoClip decodes them and how VideoPlayer plays them. The
 * test clips start red and end blue, so the colour of one pixel tells which part is showing. The
 * clip is moved by explicit times, the player by the engine's frames.
 */
#include <string>

#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "platform/media/audio_source.h"
#include "platform/media/video_clip.h"
#include "platform/media/video_player.h"
#include "support/engine_test.h"
#include "support/test_clip.h"

namespace plinkora {
namespace {

class VideoTest : public test::EngineTest {
 protected:
  // Writes the clip into the test's scratch folder; a second call with the same name replaces the
  // file.
  std::filesystem::path Clip(const test::TestClip& clip, const char* name = "clip.mp4") {
    auto path = scratchDir() / name;
    test::WriteTestClip(path, clip);
    return path;
  }
};

// Reds and blues survive MPEG-4 coding only roughly.
bool Reddish(const Color& color) { return color.r > 0.7f && color.b < 0.3f; }
bool Bluish(const Color& color) { return color.b > 0.7f && color.r < 0.3f; }

TEST_F(VideoTest, DecodesAClipFrameByFrameFittedInsideItsTexture) {
  const auto clip = VideoClip::Open(Clip({.seconds = 2.0, .width = 32, .height = 32}));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->width(), 32);
  EXPECT_EQ(clip->height(), 32);
  EXPECT_NEAR(clip->length(), 2.0, 0.15);
  EXPECT_EQ(clip->audio(), nullptr);

  // A square of 32 fits into 64 by 32 without scaling and covers x from 16 to 47, so x = 2 lies in
  // the left bar.
  Texture wide(64, 32);
  EXPECT_TRUE(clip->AdvanceTo(0.0, wide));
  EXPECT_TRUE(Reddish(wide.GetPixel(32, 16)));
  EXPECT_EQ(wide.GetPixel(2, 16), (Color{0.f, 0.f, 0.f, 1.f})) << "the sides are left black";
  // The version moves when the pixels change. At 0.01 s the first frame still stands, so AdvanceTo
  // returns true but leaves the texture as it was.
  const uint64_t version = wide.version();
  EXPECT_TRUE(clip->AdvanceTo(0.01, wide));
  EXPECT_EQ(wide.version(), version) << "no frame was due";
  EXPECT_TRUE(clip->AdvanceTo(1.5, wide));
  EXPECT_TRUE(Bluish(wide.GetPixel(32, 16)));
  // False means that the clip is over.
  EXPECT_FALSE(clip->AdvanceTo(10.0, wide));
  EXPECT_TRUE(clip->ended());
}

TEST_F(VideoTest, ReadsTheSoundTrackAsAClip) {
  const auto clip = VideoClip::Open(Clip({.seconds = 1.0, .sound = true}));
  ASSERT_NE(clip, nullptr);
  ASSERT_NE(clip->audio(), nullptr);
  EXPECT_NEAR(clip->audio()->length(), 1.0, 0.1);
}

TEST_F(VideoTest, RefusesWhatIsNoWholeMp4) {
  const auto good = ReadFile(Clip({.seconds = 1.0}));
  ASSERT_TRUE(good);
  EXPECT_TRUE(VideoClip::LooksLikeMp4(*good));
  // The last two cases begin just as the good file does, so its first bytes alone cannot settle
  // the matter.
  const struct {
    const char* name;
    std::string bytes;
  } kCases[] = {
      {"empty", ""},
      {"text", "<html>Not found</html>"},
      {"png", "\x89PNG\r\n\x1a\n0000000000000000"},
      {"truncated", good->substr(0, good->size() / 2)},
      {"garbage after the box", good->substr(0, 24) + std::string(4000, '\x7f')},
  };
  for (const auto& each : kCases) {
    const auto path = scratchDir() / (std::string(each.name) + ".mp4");
    ASSERT_TRUE(WriteFile(path, each.bytes));
    EXPECT_EQ(VideoClip::Open(path), nullptr) << each.name;
  }
  EXPECT_TRUE(Logged("does not open"));
  EXPECT_EQ(VideoClip::Open(scratchDir() / "absent.mp4"), nullptr);
  // A file whose first box is "moov" is not accepted. The explicit length of 12 is needed because
  // the text starts with zero bytes.
  EXPECT_FALSE(VideoClip::LooksLikeMp4(std::string_view("\0\0\0\x18moov0000", 12)));
}

TEST_F(VideoTest, APlayerRunsOnTheRealClockAndKeepsItsLastFrame) {
  const auto path = Clip({.seconds = 1.0, .sound = true});
  auto& player =
      Build(R"({"name": "Screen", "components": {"VideoPlayer": {}}})").Get<VideoPlayer>();
  auto target = std::make_shared<Texture>(32, 32);
  player.SetTargetTexture(target);
  player.SetUrl(path);
  // Game time stands still from here on, so any progress of the player comes from real time.
  Clock::Instance().SetTimeScale(0.f);
  player.Play();
  ASSERT_TRUE(player.isPlaying());
  EXPECT_NEAR(player.length(), 1.0, 0.15);
  // Play shows the first frame at once, before any frame of the engine has run.
  EXPECT_TRUE(Reddish(target->GetPixel(16, 16)));
  // The scene names only a VideoPlayer; the source for its sound was added to the same node by the
  // player.
  auto& sound = player.node().Get<AudioSource>();
  EXPECT_TRUE(sound.playing());

  player.SetDirectAudioMute(0, true);
  // Muting turns the volume down and leaves the source in place.
  EXPECT_EQ(sound.volume(), 0.f);
  Wait(0.75);
  EXPECT_NEAR(player.time(), 0.75, 0.05);
  EXPECT_TRUE(Bluish(target->GetPixel(16, 16)));
  // This goes well past the end: playing stops, but the last blue frame stays in the texture.
  Wait(1.0);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(Bluish(target->GetPixel(16, 16)));

  // A missing file leaves the player stopped and throws nothing.
  player.SetUrl(scratchDir() / "absent.mp4");
  player.Play();
  EXPECT_FALSE(player.isPlaying());
}

}  // namespace
}  // namespace plinkora
