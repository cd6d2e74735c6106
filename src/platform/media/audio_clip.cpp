/*
 * Turns the bytes of a WAV file into a clip that keeps the file whole. SDL decodes it once, to
 * prove it readable and to learn the decoded size, from which the length follows. The chunks are
 * then walked by hand to see whether the file's own samples can serve as they are; if so, their
 * offset and size are kept, and pcm() cuts a view from them on request.
 */
#include "platform/media/audio_clip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/media/sdl_handles.h"

namespace plinkora {
namespace {

constexpr uint16_t kPlainPcm = 1;

// The caller makes sure that `width` bytes lie at `at`. It folds from the last byte down: 0x10
// 0x27 gives 0x27, then 0x2710.
uint32_t LittleEndian(std::string_view bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

struct RiffChunk {
  size_t offset = 0;
  size_t size = 0;
};

// The first chunk of a RIFF file with this tag, cut to what the file holds.
std::optional<RiffChunk> FindChunk(std::string_view file, std::string_view tag) {
  constexpr size_t kHeader = 8;
  // The first chunk follows 12 bytes of file header. If it holds 16 bytes, its body is at 20 and
  // the next header at 36.
  for (size_t at = 12; at + kHeader <= file.size();) {
    const size_t size = LittleEndian(file, at + 4, 4);
    const size_t body = at + kHeader;
    if (file.substr(at, 4) == tag) return RiffChunk{body, std::min(size, file.size() - body)};
    // Chunks are padded to an even length.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Where SDL, which has read the file, found the same samples as lie in its data chunk.
std::optional<RiffChunk> PlainSamples(std::string_view file, Uint32 decodedSize) {
  const auto format = FindChunk(file, "fmt ");
  const auto data = FindChunk(file, "data");
  if (!format || format->size < 2 || !data) return std::nullopt;
  if (LittleEndian(file, format->offset, 2) != kPlainPcm || data->size != decodedSize) {
    return std::nullopt;
  }
  return data;
}

}  // namespace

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
  // Must run before `bytes` is moved away. Offsets stay right after that move, where a view might
  // not.
  if (const auto plain = PlainSamples(bytes, byteCount)) {
    clip->format_ = Pcm{format.freq, format.format, format.channels, {}};
    clip->pcmOffset_ = plain->offset;
    clip->pcmSize_ = plain->size;
  }
  clip->wav_ = std::move(bytes);
  // 176400 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame, so 44100 frames, or one second.
  clip->length_ = static_cast<float>(static_cast<double>(byteCount) / bytesPerFrame / format.freq);
  return clip;
}

std::optional<AudioClip::Pcm> AudioClip::pcm() const {
  if (!format_) return std::nullopt;
  Pcm pcm = *format_;
  pcm.samples = std::string_view(wav_).substr(pcmOffset_, pcmSize_);
  return pcm;
}

}  // namespace plinkora
