#pragma once

#include <memory>
#include <string>

namespace plinkora {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A sound, kept as its file: the output converts it for the device when it is first played.
class AudioClip {
 public:
  // From a WAV file. Throws std::runtime_error naming the clip when it is none.
  static AudioClipRef FromWav(std::string name, std::string bytes);

  const std::string& name() const { return name_; }
  // In seconds.
  float length() const { return length_; }
  const std::string& wav() const { return wav_; }

 private:
  AudioClip() = default;

  std::string name_;
  std::string wav_;
  float length_ = 0.f;
};

}  // namespace plinkora
