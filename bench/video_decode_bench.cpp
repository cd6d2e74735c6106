#include <memory>

#include <benchmark/benchmark.h>

#include "platform/media/video_clip.h"
#include "support/temp_dir.h"
#include "support/test_clip.h"

namespace plinkora {
namespace {

// One frame of a full-screen house ad: decoded, scaled and copied into the player's texture, all
// on the main thread. The clip is MPEG-4 at the ad player's own size, 30 frames a second.
void VideoFrame(benchmark::State& state) {
  const test::TempDir folder;
  const auto file = folder.path() / "ad.mp4";
  test::WriteTestClip(file, {.seconds = 2.0, .width = 720, .height = 1280, .framesPerSecond = 30});
  Texture target(720, 1280);
  std::unique_ptr<VideoClip> clip;
  double seconds = 0.0;
  for ([[maybe_unused]] auto each : state) {
    if (!clip || clip->ended()) {
      state.PauseTiming();
      clip = VideoClip::Open(file);
      seconds = 0.0;
      state.ResumeTiming();
    }
    clip->AdvanceTo(seconds, target);
    seconds += 1.0 / 30.0;
  }
}
BENCHMARK(VideoFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plinkora
