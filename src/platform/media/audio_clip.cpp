#include "platform/media/audio_clip.h"

#include <stdexcept>
#include <utility>

#include "platform/media/sdl_handles.h"

namespace plinkora {

AudioClipRef AudioClip::FromWav(std::string name, std::string bytes) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 byteCount = 0;
  if (SDL_LoadWAV_RW(StreamOver(bytes).get(), 0, &format, &samples, &byteCount) == nullptr) {
    throw std::runtime_error("sound " + name + ": not a WAV file");
  }
  SDL_FreeWAV(samples);

  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  std::shared_ptr<AudioClip> clip(new AudioClip);
  clip->name_ = std::move(name);
  clip->wav_ = std::move(bytes);
  clip->length_ = static_cast<float>(static_cast<double>(byteCount) / bytesPerFrame / format.freq);
  return clip;
}

}  // namespace plinkora
