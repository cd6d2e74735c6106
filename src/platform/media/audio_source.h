#pragma once

#include "platform/media/audio_clip.h"
#include "platform/scene/component.h"

namespace plinkora {

enum class PlayState { Stopped, Playing, Paused, Finished };

// Plays one clip at a time. Its state follows the real-time clock rather than the device, so it
// is the same with no device and in a headless run. It stops when its node becomes inactive.
class AudioSource : public Component {
 public:
  const AudioClipRef& clip() const;
  // Stops what is playing.
  void SetClip(AudioClipRef clip);
  bool loop() const;
  void SetLoop(bool loop);
  // Clamped to 0..1.
  float volume() const;
  void SetVolume(float volume);

  // From the start.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  PlayState state() const;
  bool playing() const { return state() == PlayState::Playing; }
};

// A master switch: all sound is muted while a listener exists and none is enabled.
class AudioListener : public Component {};

}  // namespace plinkora
