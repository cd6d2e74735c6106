#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>

#include "platform/media/audio_source.h"

struct Mix_Chunk;

namespace plinkora {

struct MixerLibrary;

// Makes the scene's audio sources heard. It follows their state and never changes it, so with no
// device the game plays on the same, in silence.
class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Finding a device can take a good part of a second, so it is done on another thread.
  void BeginOpening();
  // After each frame, and when the app pauses. While `suspended` every sound holds its place.
  void Update(bool suspended);
  // The sounds that the device is playing now.
  int AudibleCount() const;

 private:
  static constexpr int kChannels = 32;

  // A clip's samples for the device. When they are the clip's own, the clip is held as long as they
  // are; the chunk goes first, and freeing it stops whatever plays it.
  struct Samples {
    AudioClipRef clip;
    std::shared_ptr<Mix_Chunk> chunk;
  };
  struct Channel {
    Handle<AudioSource> source;
    uint64_t playCount = 0;
    bool loops = false;
  };

  bool IsOpen();
  void Follow(int channel, bool suspended);
  void Start(AudioSource& source);
  Mix_Chunk* SamplesOf(const AudioClipRef& clip);
  Samples Load(const AudioClipRef& clip) const;

  std::future<const MixerLibrary*> opening_;
  // Null until the device is open, and for good if it never opens.
  const MixerLibrary* mixer_ = nullptr;
  std::array<Channel, kChannels> channels_;
  std::map<std::weak_ptr<const AudioClip>, Samples, std::owner_less<>> samples_;
};

}  // namespace plinkora
