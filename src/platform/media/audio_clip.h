#pragma once

#include <memory>
#include <string>

namespace plinkora {

class AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // From a WAV file. Throws std::runtime_error naming the clip when it is none.
  static AudioClipRef FromWav(std::string name, std::string bytes);

  const std::string& name() const;
  // In seconds.
  float length() const;
};

}  // namespace plinkora
