#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plinkora {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A sound, kept as its file: the output converts it for the device when it is first played, or
// plays the file's own samples if they are already in the device's format.
class AudioClip {
 public:
  // Samples as the device takes them; `format` is one of SDL's audio format codes.
  struct Pcm {
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    std::string_view samples;
  };

  // From a WAV file. Throws std::runtime_error naming the clip when it is none.
  static AudioClipRef FromWav(std::string name, std::string bytes);

  const std::string& name() const { return name_; }
  // In seconds.
  float length() const { return length_; }
  const std::string& wav() const { return wav_; }
  // The file's samples, if it holds them uncompressed; they live as long as the clip.
  std::optional<Pcm> pcm() const;

 private:
  AudioClip() = default;

  std::string name_;
  std::string wav_;
  float length_ = 0.f;
  // Of the samples within the file, when they are plain PCM.
  std::optional<Pcm> format_;
  size_t pcmOffset_ = 0;
  size_t pcmSize_ = 0;
};

}  // namespace plinkora
