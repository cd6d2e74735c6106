#pragma once

#include <cstdint>
#include <vector>

#include "platform/media/audio_clip.h"
#include "platform/scene/component.h"

namespace plinkora {

enum class PlayState { Stopped, Playing, Paused, Finished };

// Plays one clip at a time. Its state follows the real-time clock rather than the device, so it
// is the same with no device and in a headless run. It stops when its node becomes inactive.
class AudioSource : public Component {
 public:
  const AudioClipRef& clip() const { return clip_; }
  // Stops what is playing.
  void SetClip(AudioClipRef clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Clamped to 0..1.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // From the start. Does nothing without a clip, or unless `activeAndEnabled()`.
  void Play();
  void Pause();
  void Resume();
  void Stop() { state_ = PlayState::Stopped; }
  PlayState state() const;
  bool playing() const { return state() == PlayState::Playing; }

  // Seconds played since the last Play, pauses not counted.
  double Elapsed() const;
  // Grows with each Play, which tells the output a restart from a sound that goes on.
  uint64_t playCount() const { return playCount_; }

  void DeclareFields(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }

 private:
  AudioClipRef clip_;
  bool loop_ = false;
  float volume_ = 1.f;
  PlayState state_ = PlayState::Stopped;
  double startedAt_ = 0.0;
  double pausedAt_ = 0.0;
  uint64_t playCount_ = 0;
};

// A master switch: all sound is muted while a listener exists and none is enabled.
class AudioListener : public Component {
 protected:
  void Awake() override;
};

// The scene's sources and listeners. A host that has a device reads here what should be heard.
class AudioScene {
 public:
  static AudioScene& Instance();

  // Some may be gone.
  const std::vector<Handle<AudioSource>>& sources() const { return sources_; }
  bool Muted() const;

 private:
  friend class AudioListener;
  friend class AudioSource;

  std::vector<Handle<AudioSource>> sources_;
  std::vector<Handle<AudioListener>> listeners_;
};

}  // namespace plinkora
