/*
 * Loads the video module on first use and wraps one of its open videos as a clip that moves only
 * forwards. Opening binds the module's functions if that has not happened yet; the clip then
 * copies out size, length and sound, so that later calls need the module just for pictures and for
 * closing. Playback keeps one decoded frame in hand: a frame's time is known only after decoding,
 * so one that comes out too early waits for a later call.
 */
#include "platform/media/video_clip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"
#include "platform/io/resources.h"
#include "platform/media/video_module/video_module_api.h"

namespace plinkora {
namespace {

// The module's functions. It is never unloaded: FFmpeg does not promise to survive that, and the
// process keeps one copy whatever happens to the engine.
struct VideoModule {
  bool loaded = false;
  decltype(&plinkora_video_open) open = nullptr;
  decltype(&plinkora_video_close) close = nullptr;
  decltype(&plinkora_video_width) width = nullptr;
  decltype(&plinkora_video_height) height = nullptr;
  decltype(&plinkora_video_length) length = nullptr;
  decltype(&plinkora_video_next) next = nullptr;
  decltype(&plinkora_video_audio) audio = nullptr;
};

std::filesystem::path ModulePath() {
  return FindPackageDir().parent_path().parent_path() / "lib/plinkora/libplinkora_video.so";
}

VideoModule LoadModule() {
  VideoModule module;
  const std::string path = ModulePath().string();
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    Log::Error(fmt::format("The video module {} does not load: {}", path, dlerror()));
    return module;
  }
  decltype(&plinkora_video_api) api = nullptr;
  // The version is compared before the other symbols are bound, since their signatures count only
  // under the same interface. The chain stops at the first failure, so `loaded` means that all the
  // pointers are set.
  module.loaded = BindSymbol(library, "plinkora_video_api", api) && api() == PLINKORA_VIDEO_API &&
                  BindSymbol(library, "plinkora_video_open", module.open) &&
                  BindSymbol(library, "plinkora_video_close", module.close) &&
                  BindSymbol(library, "plinkora_video_width", module.width) &&
                  BindSymbol(library, "plinkora_video_height", module.height) &&
                  BindSymbol(library, "plinkora_video_length", module.length) &&
                  BindSymbol(library, "plinkora_video_next", module.next) &&
                  BindSymbol(library, "plinkora_video_audio", module.audio);
  if (!module.loaded) Log::Error(fmt::format("The video module {} is of another version.", path));
  return module;
}

// The first call does the loading and later calls get the same result, a failed load included, so
// a missing module is logged once and not tried again.
const VideoModule& Module() {
  static const VideoModule module = LoadModule();
  return module;
}

}  // namespace

// An MP4 box starts with a four-byte size and then its four-letter type, hence offset 4.
bool VideoClip::LooksLikeMp4(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.substr(4, 4) == "ftyp";
}

std::unique_ptr<VideoClip> VideoClip::Open(const std::filesystem::path& path) {
  const VideoModule& module = Module();
  if (!module.loaded) return nullptr;
  std::array<char, 256> error{};
  PlinkoraVideo* video = module.open(path.c_str(), error.data(), error.size());
  if (!video) {
    Log::Error(fmt::format("The video {} does not open: {}.", path.string(), error.data()));
    return nullptr;
  }
  return std::unique_ptr<VideoClip>(new VideoClip(video));
}

VideoClip::VideoClip(PlinkoraVideo* video) : video_(video) {
  const VideoModule& module = Module();
  width_ = module.width(video);
  height_ = module.height(video);
  length_ = module.length(video);
  size_t size = 0;
  const uint8_t* wav = module.audio(video, &size);
  if (wav) {
    try {
      audio_ = AudioClip::FromWav("video", std::string(reinterpret_cast<const char*>(wav), size));
    } catch (const std::runtime_error& error) {
      Log::Warning(fmt::format("The video's sound is left out: {}", error.what()));
    }
  }
}

VideoClip::~VideoClip() { Module().close(video_); }

// With frames at 0.00, 0.04 and 0.08 and `seconds` at 0.05, a first call copies the first two,
// keeps the third in `pending_` and applies once, showing 0.04. `pending_` is laid out for the
// target it was decoded for, so a clip needs targets of one size throughout.
bool VideoClip::AdvanceTo(double seconds, Texture& target) {
  const auto bytes = target.bytes();
  bool drawn = false;
  while (true) {
    if (pendingSeconds_ >= 0.0) {
      if (pendingSeconds_ > seconds) break;
      std::ranges::copy(pending_, bytes.begin());
      pendingSeconds_ = -1.0;
      drawn = true;
    }
    if (exhausted_) break;
    pending_.resize(bytes.size());
    double frameSeconds = 0.0;
    if (!Module().next(video_, pending_.data(), target.width(), target.height(), target.pitch(),
                       &frameSeconds)) {
      exhausted_ = true;
      break;
    }
    pendingSeconds_ = frameSeconds;
  }
  if (drawn) target.Apply();
  return !ended();
}

}  // namespace plinkora
